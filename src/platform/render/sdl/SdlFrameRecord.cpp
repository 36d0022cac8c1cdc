// Comparing window frames, and the areas two frames differ in.
#include "platform/render/sdl/SdlFrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Quads are drawn with linear filtering: a pixel or two around a quad's box can change too.
constexpr int kMargin = 2;
// Past this share of the output a partial draw saves little.
constexpr double kMaxShare = 0.6;
// Each area is another pass over the whole frame; past a few, one larger area costs less.
constexpr size_t kMaxAreas = 4;
// Two areas closer than this much extra are drawn as one: a pass has a cost of its own.
constexpr double kMergeSlack = 64.0 * 64.0;
// Frames this far apart in their quads are not worth a finer comparison.
constexpr int kMaxEdits = 96;

// One quad of a frame, with what decides its pixels: the clip in force, the picture, the
// blending and its corners (place, colour, picture coordinates).
struct QuadRef {
    const SDL_Vertex* v = nullptr;
    const SdlDrawOp* op = nullptr;
    const SdlDrawOp* clip = nullptr;  // null: no clip
    uint32_t stamp = 0;
    bool operator==(const QuadRef& o) const {
        if (stamp != o.stamp || op->texture != o.op->texture || op->blend != o.op->blend ||
            op->copy != o.op->copy || op->tinted != o.op->tinted)
            return false;
        if ((clip != nullptr) != (o.clip != nullptr)) return false;
        if (clip && (clip->x != o.clip->x || clip->y != o.clip->y || clip->w != o.clip->w ||
                     clip->h != o.clip->h))
            return false;
        return std::memcmp(v, o.v, 4 * sizeof(SDL_Vertex)) == 0;
    }
};

// The frame's quads in drawing order; false if a batch is not made of whole quads.
bool Quads(const SdlFrameRecord& f, std::vector<QuadRef>& out) {
    out.clear();
    if (f.stamps.size() * 4 != f.vertices.size()) return false;
    const SdlDrawOp* clip = nullptr;
    for (const SdlDrawOp& op : f.ops) {
        if (op.clip) {
            clip = op.hasRect ? &op : nullptr;
            continue;
        }
        // A copy is one quad without triangles.
        const size_t indices = op.copy ? 0 : op.vertexCount / 4 * 6;
        if (op.vertexCount % 4 != 0 || op.indexCount != indices) return false;
        for (size_t q = 0; q < op.vertexCount; q += 4)
            out.push_back({f.vertices.data() + op.firstVertex + q, &op, clip,
                           f.stamps[(op.firstVertex + q) / 4]});
    }
    return true;
}

// Marks the quads of `a` and `b` outside a common subsequence of the two lists (a shortest
// edit script, as Myers finds it). Any common subsequence would do: a pixel covered by no
// marked quad sees the same quads in the same order in both frames. Too many edits: the
// whole of both lists is marked.
void MarkDifferences(const std::vector<QuadRef>& a, const std::vector<QuadRef>& b,
                     std::vector<bool>& outA, std::vector<bool>& outB) {
    const int n = int(a.size()), m = int(b.size());
    outA.assign(a.size(), false);
    outB.assign(b.size(), false);
    int lo = 0;
    while (lo < n && lo < m && a[lo] == b[lo]) ++lo;
    int ea = n, eb = m;
    while (ea > lo && eb > lo && a[ea - 1] == b[eb - 1]) --ea, --eb;
    const int na = ea - lo, nb = eb - lo;
    if (na == 0 || nb == 0) {
        std::fill(outA.begin() + lo, outA.begin() + ea, true);
        std::fill(outB.begin() + lo, outB.begin() + eb, true);
        return;
    }
    const int maxD = std::min(na + nb, kMaxEdits);
    const int off = maxD + 1;
    std::vector<int> v(size_t(2 * off + 1), 0);
    std::vector<std::vector<int>> trace;
    int found = -1;
    for (int d = 0; d <= maxD && found < 0; ++d) {
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[off + k - 1] < v[off + k + 1])) ? v[off + k + 1]
                                                                             : v[off + k - 1] + 1;
            int y = x - k;
            while (x < na && y < nb && a[lo + x] == b[lo + y]) ++x, ++y;
            v[off + k] = x;
            if (x >= na && y >= nb) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) {
        std::fill(outA.begin() + lo, outA.begin() + ea, true);
        std::fill(outB.begin() + lo, outB.begin() + eb, true);
        return;
    }
    int x = na, y = nb;
    for (int d = found; d > 0; --d) {
        const std::vector<int>& pv = trace[size_t(d)];
        const int k = x - y;
        const bool down = k == -d || (k != d && pv[off + k - 1] < pv[off + k + 1]);
        const int pk = down ? k + 1 : k - 1;
        const int px = pv[off + pk], py = px - pk;
        if (down)
            outB[size_t(lo + py)] = true;
        else
            outA[size_t(lo + px)] = true;
        x = px, y = py;
    }
}

struct Box {
    int x0, y0, x1, y1;
    double area() const { return double(x1 - x0) * double(y1 - y0); }
    Box Union(const Box& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

// The output pixels a quad can touch, within its clip and the output; false for none.
bool PixelBox(const QuadRef& q, int width, int height, Box& out) {
    float x0 = q.v[0].position.x, x1 = x0, y0 = q.v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q.v[i].position.x), x1 = std::max(x1, q.v[i].position.x);
        y0 = std::min(y0, q.v[i].position.y), y1 = std::max(y1, q.v[i].position.y);
    }
    out = {std::max(0, int(std::floor(x0)) - kMargin), std::max(0, int(std::floor(y0)) - kMargin),
           std::min(width, int(std::ceil(x1)) + kMargin),
           std::min(height, int(std::ceil(y1)) + kMargin)};
    if (q.clip) {
        out.x0 = std::max(out.x0, q.clip->x), out.y0 = std::max(out.y0, q.clip->y);
        out.x1 = std::min(out.x1, q.clip->x + q.clip->w);
        out.y1 = std::min(out.y1, q.clip->y + q.clip->h);
    }
    return out.x1 > out.x0 && out.y1 > out.y0;
}

// Adds a box to at most kMaxAreas areas, joining the two that grow least by it when needed.
void AddBox(std::vector<Box>& areas, const Box& b) {
    areas.push_back(b);
    while (areas.size() > 1) {
        size_t bi = 0, bj = 0;
        double best = 1e300;
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const double growth =
                    areas[i].Union(areas[j]).area() - areas[i].area() - areas[j].area();
                if (growth < best) best = growth, bi = i, bj = j;
            }
        if (areas.size() <= kMaxAreas && best > kMergeSlack) break;
        areas[bi] = areas[bi].Union(areas[bj]);
        areas.erase(areas.begin() + std::ptrdiff_t(bj));
    }
}

}  // namespace

void SdlFrameRecord::Reset() {
    vertices.clear();
    indices.clear();
    stamps.clear();
    ops.clear();
}

bool SdlFrameRecord::Same(const SdlFrameRecord& o) const {
    return std::memcmp(clear, o.clear, sizeof clear) == 0 && bars == o.bars &&
           std::memcmp(viewport, o.viewport, sizeof viewport) == 0 && ops == o.ops &&
           indices == o.indices && stamps == o.stamps && vertices.size() == o.vertices.size() &&
           std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) ==
               0;
}

bool SdlFrameRecord::ChangedAreas(const SdlFrameRecord& o, int width, int height,
                                  std::vector<SDL_Rect>& areas) const {
    areas.clear();
    if (std::memcmp(clear, o.clear, sizeof clear) != 0 || bars != o.bars ||
        std::memcmp(viewport, o.viewport, sizeof viewport) != 0)
        return false;
    std::vector<QuadRef> mine, theirs;
    if (!Quads(*this, mine) || !Quads(o, theirs)) return false;
    std::vector<bool> markMine, markTheirs;
    MarkDifferences(mine, theirs, markMine, markTheirs);
    std::vector<Box> boxes;
    Box b{};
    for (size_t i = 0; i < mine.size(); ++i)
        if (markMine[i] && PixelBox(mine[i], width, height, b)) AddBox(boxes, b);
    for (size_t i = 0; i < theirs.size(); ++i)
        if (markTheirs[i] && PixelBox(theirs[i], width, height, b)) AddBox(boxes, b);
    double covered = 0.0;
    for (const Box& a : boxes) {
        covered += a.area();
        areas.push_back({a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0});
    }
    return covered <= kMaxShare * double(width) * height;
}

bool SdlFrameRecord::QuadsTouching(const SdlDrawOp& op, const SDL_Rect& area,
                                   std::vector<int>& out) const {
    // Quads are four vertices and six indices each, as the renderer batches them.
    if (op.vertexCount % 4 != 0 || op.indexCount != op.vertexCount / 4 * 6) return false;
    const SDL_Vertex* v = vertices.data() + op.firstVertex;
    const int* idx = indices.data() + op.firstIndex;
    out.clear();
    bool all = true;
    for (size_t q = 0; q < op.vertexCount; q += 4) {
        float x0 = v[q].position.x, x1 = x0, y0 = v[q].position.y, y1 = y0;
        for (size_t i = q + 1; i < q + 4; ++i) {
            x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
            y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
        }
        // A triangle covers the pixels whose centres lie in it, all inside its box.
        if (x1 > float(area.x) && x0 < float(area.x + area.w) && y1 > float(area.y) &&
            y0 < float(area.y + area.h))
            out.insert(out.end(), idx + q / 4 * 6, idx + q / 4 * 6 + 6);
        else
            all = false;
    }
    return !all;
}

float SdlFrameRecord::Moved(const SdlFrameRecord& o) const {
    constexpr float kLevelsPerPixel = 8.0f;
    constexpr float kOther = std::numeric_limits<float>::infinity();
    if (std::memcmp(clear, o.clear, sizeof clear) != 0 || bars != o.bars ||
        std::memcmp(viewport, o.viewport, sizeof viewport) != 0 || ops.size() != o.ops.size() ||
        vertices.size() != o.vertices.size() || stamps != o.stamps)
        return kOther;
    for (size_t i = 0; i < ops.size(); ++i) {
        const SdlDrawOp &a = ops[i], &b = o.ops[i];
        if (a.clip != b.clip || a.hasRect != b.hasRect || a.x != b.x || a.y != b.y || a.w != b.w ||
            a.h != b.h || a.texture != b.texture || a.blend != b.blend ||
            a.firstVertex != b.firstVertex || a.vertexCount != b.vertexCount)
            return kOther;
    }
    float most = 0.0f;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const SDL_Vertex &a = vertices[i], &b = o.vertices[i];
        if (a.tex_coord.x != b.tex_coord.x || a.tex_coord.y != b.tex_coord.y) return kOther;
        most = std::max(
            {most, std::fabs(a.position.x - b.position.x), std::fabs(a.position.y - b.position.y)});
        const int levels =
            std::max({std::abs(a.color.r - b.color.r), std::abs(a.color.g - b.color.g),
                      std::abs(a.color.b - b.color.b), std::abs(a.color.a - b.color.a)});
        most = std::max(most, float(levels) / kLevelsPerPixel);
    }
    return most;
}

}  // namespace engine
