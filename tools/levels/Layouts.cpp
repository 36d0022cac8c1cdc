// Pyramids stack smaller grids offset by half a tile; inverted pyramids stack bigger ones;
// fans spread turned tiles in rows; rings run around a hollow centre; free forms grow at random;
// outlines lay a named drawing in tiles and stack staggered layers where the one below holds.
#include "Layouts.h"

#include "Outlines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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

// Cells are half a tile square (2 grid steps); a layer's cells are keyed by their centres in
// grid steps, so that a staggered layer's cells sit on the corners of the cells below.
using Cell = std::pair<int, int>;  // x, z in grid steps

// Lays dominoes over a layer's cells: first along the rows, far row first, each odd run
// leaving its spare cell as near its middle as can be; then every cell still without a partner
// looks for an augmenting path (the cells of a grid split into two colours like a chessboard,
// and each tile joins one of each), so that as few cells as can be stay empty and the tiles
// turn across the rows only where the outline needs them to.
void TileCells(const std::set<Cell>& cells, int layer, std::vector<LevelTileData>& out,
               std::set<Cell>& covered) {
    std::map<Cell, Cell> partner;
    std::vector<int> rows;
    for (const auto& [x, z] : cells) rows.push_back(z);
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    auto join = [&](Cell a, Cell b) {
        partner[a] = b;
        partner[b] = a;
    };
    for (int z : rows) {
        std::vector<int> xs;
        for (const auto& [x, cz] : cells)
            if (cz == z) xs.push_back(x);
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i < xs.size();) {
            size_t j = i + 1;
            while (j < xs.size() && xs[j] == xs[j - 1] + 2) ++j;
            const int n = static_cast<int>(j - i);
            // The spare cell must leave even runs on both sides of it.
            const int spare = n % 2 == 1 ? (n / 2) & ~1 : -1;
            for (int k = 0; k + 1 < n;) {
                if (k == spare) {
                    ++k;
                    continue;
                }
                join({xs[i + k], z}, {xs[i + k + 1], z});
                k += 2;
            }
            i = j;
        }
    }
    // Neighbours along the row first, so that a path keeps tiles flat where it can.
    auto neighbours = [&](Cell c) {
        std::vector<Cell> out;
        for (Cell d : {Cell{c.first - 2, c.second}, Cell{c.first + 2, c.second},
                       Cell{c.first, c.second - 2}, Cell{c.first, c.second + 2}})
            if (cells.count(d)) out.push_back(d);
        return out;
    };
    std::set<Cell> seen;
    std::function<bool(Cell)> augment = [&](Cell u) {
        for (Cell v : neighbours(u)) {
            if (!seen.insert(v).second) continue;
            const auto it = partner.find(v);
            // v's old partner finds another one, or v was free: either way v joins u.
            if (it == partner.end() || augment(it->second)) {
                join(u, v);
                return true;
            }
        }
        return false;
    };
    auto colour = [](Cell c) { return (((c.first + 1000) / 2) + ((c.second + 1000) / 2)) & 1; };
    const int firstColour = cells.empty() ? 0 : colour(*cells.begin());
    for (const Cell& c : cells)
        if (colour(c) == firstColour && !partner.count(c)) {
            seen.clear();
            augment(c);
        }
    for (const auto& [a, b] : partner) {
        if (b < a) continue;  // each pair once
        covered.insert(a);
        covered.insert(b);
        LevelTileData t;
        t.x = (a.first + b.first) / 2.0f;
        t.z = (a.second + b.second) / 2.0f;
        t.rotation = a.second == b.second ? 0.0f : 90.0f;
        t.layer = layer;
        out.push_back(t);
    }
}

std::vector<LevelTileData> OutlineLayout(const LayoutSpec& layout) {
    std::vector<LevelTileData> out;
    const OutlineMask mask = Outlines::Rasterise(layout.outline, layout.scale);
    std::set<Cell> cells;
    // Centred on the board: an even count of columns puts the centres on odd grid steps.
    for (int r = 0; r < mask.rows; ++r)
        for (int c = 0; c < mask.cols; ++c)
            if (mask.At(c, r)) cells.insert({2 * c - (mask.cols - 1), (mask.rows - 1) - 2 * r});
    std::set<Cell> below;
    TileCells(cells, 0, out, below);
    for (int l = 1; l < layout.layers; ++l) {
        // A cell of the next layer rests on four covered cells below it.
        std::set<Cell> next;
        for (const auto& [x, z] : below)
            for (int dx : {-1, 1})
                for (int dz : {-1, 1}) {
                    const Cell c{x + dx, z + dz};
                    if (below.count({c.first - 1, c.second - 1}) &&
                        below.count({c.first + 1, c.second - 1}) &&
                        below.count({c.first - 1, c.second + 1}) &&
                        below.count({c.first + 1, c.second + 1}))
                        next.insert(c);
                }
        if (next.empty()) break;
        std::set<Cell> covered;
        TileCells(next, l, out, covered);
        below = std::move(covered);
    }
    return out;
}

}  // namespace

void FootprintReach(const LevelTileData& tile, float& reachX, float& reachZ) {
    const float a = tile.rotation * static_cast<float>(M_PI) / 180.0f;
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const float halfLength = kStepX / 2, halfWidth = kStepZ / 2;
    reachX = std::fabs(tile.x) + halfLength * c + halfWidth * s;
    reachZ = std::fabs(tile.z) + halfLength * s + halfWidth * c;
}

bool InFrame(const LevelTileData& tile) {
    float rx, rz;
    FootprintReach(tile, rx, rz);
    return rx <= kFrameHalfX + 1e-3f && rz <= kFrameHalfZ + 1e-3f;
}

std::string LayoutName(const LayoutSpec& layout) {
    switch (layout.shape) {
        case Shape::Outline:
            return layout.outline;
        case Shape::Pyramid:
            return layout.layers == 1 ? "block" : "pyramid";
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
        case Shape::Outline:
            return OutlineLayout(layout);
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
                        t.z = (layout.rows - 1) * 3.0f / 2 - r * 3.0f - std::fabs(u) * 0.8f +
                              l * 0.5f;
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
            std::uniform_int_distribution<int> col(0, layout.cols * 2 - 2),
                row(0, layout.rows * 2 - 2);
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
