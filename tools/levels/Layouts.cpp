// Pyramids stack smaller grids offset by half a tile; inverted pyramids stack bigger ones;
// fans spread turned tiles in rows; rings run around a hollow centre; free forms grow at random.
#include "Layouts.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <tuple>

namespace levels {

using Kavro::LevelTileData;

namespace {
// A flat tile covers 4 grid steps along x and 2 along z.
constexpr float kStepX = 4, kStepZ = 2;

void Grid(std::vector<LevelTileData>& out, int cols, int rows, int layer, float offX, float offZ,
          float gapZ = 0) {
    const float width = cols * kStepX, depth = rows * (kStepZ + gapZ);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            LevelTileData t;
            t.x = -width / 2 + kStepX / 2 + c * kStepX + offX;
            t.z = depth / 2 - (kStepZ + gapZ) / 2 - r * (kStepZ + gapZ) + offZ;
            t.layer = layer;
            out.push_back(t);
        }
}
}  // namespace

const char* ShapeName(Shape s) {
    switch (s) {
        case Shape::Pyramid:
            return "pyramid";
        case Shape::InvertedPyramid:
            return "inverted pyramid";
        case Shape::Fan:
            return "fan";
        case Shape::Ring:
            return "ring";
        case Shape::FreeForm:
            return "free form";
    }
    return "?";
}

std::vector<LevelTileData> MakeLayout(const LayoutSpec& layout) {
    std::vector<LevelTileData> out;
    std::mt19937 rng(layout.seed);
    switch (layout.shape) {
        case Shape::Pyramid:
            // Each layer one tile narrower and one row shallower, offset by half a tile, so
            // that every upper tile rests on up to four below it.
            for (int l = 0; l < layout.layers; ++l) {
                const int c = layout.cols - l, r = layout.rows - l;
                if (c <= 0 || r <= 0) break;
                Grid(out, c, r, l, 0, 0);
            }
            break;
        case Shape::InvertedPyramid:
            // Smallest at the bottom: upper layers overhang and hide the lower ones.
            for (int l = 0; l < layout.layers; ++l) {
                const int c = layout.cols - (layout.layers - 1 - l),
                          r = layout.rows - (layout.layers - 1 - l);
                if (c <= 0 || r <= 0) continue;
                Grid(out, c, r, l, 0, 0);
            }
            break;
        case Shape::Fan:
            // Rows of tiles turned progressively, each layer shifted half a tile.
            for (int l = 0; l < layout.layers; ++l) {
                for (int r = 0; r < layout.rows - l; ++r) {
                    const int n = layout.cols - l;
                    for (int c = 0; c < n; ++c) {
                        LevelTileData t;
                        const float u = n > 1 ? (c - (n - 1) / 2.0f) : 0.0f;
                        // Wider spacing than a flat row: turned tiles reach further sideways.
                        t.x = u * 5.0f;
                        t.z =
                            (layout.rows - 1) * 3.0f / 2 - r * 3.0f - std::fabs(u) * 0.8f + l * 0.5f;
                        t.rotation = std::round(-u * 8.0f);
                        t.layer = l;
                        out.push_back(t);
                    }
                }
            }
            break;
        case Shape::Ring: {
            // A rectangle of tiles around an empty middle: flat rows at the top and bottom,
            // turned tiles down the sides. Each upper layer moves half a tile along the ring,
            // so that it straddles the joints below.
            const float halfW = layout.cols * kStepX / 2;
            const int sides = std::max(1, layout.rows);
            const float halfD = sides * kStepX / 2 + kStepZ / 2;
            for (int l = 0; l < layout.layers; ++l) {
                const bool odd = l % 2 == 1;
                const float shift = odd ? kStepX / 2 : 0;
                for (int i = 0; i < layout.cols - (odd ? 1 : 0); ++i)
                    for (float z : {halfD, -halfD}) {
                        LevelTileData t;
                        t.x = -halfW + kStepX / 2 + i * kStepX + shift;
                        t.z = z;
                        t.layer = l;
                        out.push_back(t);
                    }
                for (int i = 0; i < sides - (odd ? 1 : 0); ++i)
                    for (float x : {-halfW + kStepZ / 2, halfW - kStepZ / 2}) {
                        LevelTileData t;
                        t.x = x;
                        t.z = halfD - kStepZ / 2 - kStepX / 2 - i * kStepX - shift;
                        t.rotation = 90;
                        t.layer = l;
                        out.push_back(t);
                    }
            }
            break;
        }
        case Shape::FreeForm: {
            // Grows from a random bottom layer: each upper tile sits where at least one tile
            // lies below, on a half-tile offset.
            std::set<std::tuple<int, int, int>> used;
            std::uniform_int_distribution<int> col(0, layout.cols * 2 - 2), row(0, layout.rows * 2 - 2);
            const int base = layout.cols * layout.rows * 2 / 3;
            const float width = layout.cols * kStepX, depth = layout.rows * kStepZ;
            auto fits = [&](int cx, int rz, int layer) {
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dz = -1; dz <= 1; ++dz)
                        if (used.count({cx + dx, rz + dz, layer})) return false;
                return true;
            };
            auto place = [&](int cx, int rz, int layer) {
                used.insert({cx, rz, layer});
                LevelTileData t;
                t.x = -width / 2 + kStepX / 2 + cx * kStepX / 2;
                t.z = depth / 2 - kStepZ / 2 - rz * kStepZ / 2;
                t.layer = layer;
                out.push_back(t);
            };
            for (int tries = 0; static_cast<int>(out.size()) < base && tries < 4000; ++tries) {
                const int cx = col(rng) & ~1, rz = row(rng) & ~1;
                if (fits(cx, rz, 0)) place(cx, rz, 0);
            }
            for (int l = 1; l < layout.layers; ++l) {
                std::vector<std::pair<int, int>> below;
                for (const auto& [cx, rz, layer] : used)
                    if (layer == l - 1) below.push_back({cx, rz});
                std::shuffle(below.begin(), below.end(), rng);
                const size_t want = below.size() * 2 / 3;
                size_t made = 0;
                for (const auto& [cx, rz] : below) {
                    if (made >= want) break;
                    const int nx = cx + 1, nz = rz + ((cx + rz + l) % 2 ? 1 : -1);
                    if (nx > layout.cols * 2 - 2 || nz < 0 || nz > layout.rows * 2 - 2) continue;
                    if (fits(nx, nz, l)) {
                        place(nx, nz, l);
                        ++made;
                    }
                }
            }
            break;
        }
    }
    return out;
}

}  // namespace levels
