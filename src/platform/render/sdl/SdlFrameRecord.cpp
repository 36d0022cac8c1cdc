// Comparing window frames, and the area two frames differ in.
#include "platform/render/sdl/SdlFrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Quads are drawn with linear filtering: a pixel or two around a quad's box can change too.
constexpr int kMargin = 2;
// Past this share of the output a partial draw saves little.
constexpr double kMaxShare = 0.6;

struct Box {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(const SDL_Vertex* v, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            x0 = std::min(x0, v[i].position.x);
            y0 = std::min(y0, v[i].position.y);
            x1 = std::max(x1, v[i].position.x);
            y1 = std::max(y1, v[i].position.y);
        }
    }
    bool empty() const { return x1 < x0; }
};

}  // namespace

void SdlFrameRecord::Reset() {
    vertices.clear();
    indices.clear();
    ops.clear();
}

bool SdlFrameRecord::Same(const SdlFrameRecord& o) const {
    return std::memcmp(clear, o.clear, sizeof clear) == 0 && bars == o.bars &&
           std::memcmp(viewport, o.viewport, sizeof viewport) == 0 && ops == o.ops &&
           indices == o.indices && vertices.size() == o.vertices.size() &&
           std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) ==
               0;
}

bool SdlFrameRecord::ChangedArea(const SdlFrameRecord& o, int width, int height,
                                 SDL_Rect& area) const {
    if (std::memcmp(clear, o.clear, sizeof clear) != 0 || bars != o.bars ||
        std::memcmp(viewport, o.viewport, sizeof viewport) != 0 || ops.size() != o.ops.size() ||
        indices != o.indices)
        return false;
    Box box;
    for (size_t i = 0; i < ops.size(); ++i) {
        const SdlDrawOp &a = ops[i], &b = o.ops[i];
        if (a.clip != b.clip || a.hasRect != b.hasRect || a.x != b.x || a.y != b.y || a.w != b.w ||
            a.h != b.h || a.copy != b.copy || a.tinted != b.tinted || a.texture != b.texture ||
            a.blend != b.blend || a.vertexCount != b.vertexCount || a.vertexCount % 4 != 0)
            return false;
        const SDL_Vertex* va = vertices.data() + a.firstVertex;
        const SDL_Vertex* vb = o.vertices.data() + b.firstVertex;
        for (size_t q = 0; q < a.vertexCount; q += 4)
            if (std::memcmp(va + q, vb + q, 4 * sizeof(SDL_Vertex)) != 0) {
                box.Add(va + q, 4);
                box.Add(vb + q, 4);
            }
    }
    if (box.empty()) {
        area = {0, 0, 0, 0};
        return true;
    }
    const int x0 = std::max(0, int(std::floor(box.x0)) - kMargin);
    const int y0 = std::max(0, int(std::floor(box.y0)) - kMargin);
    const int x1 = std::min(width, int(std::ceil(box.x1)) + kMargin);
    const int y1 = std::min(height, int(std::ceil(box.y1)) + kMargin);
    if (x1 <= x0 || y1 <= y0) {
        area = {0, 0, 0, 0};
        return true;
    }
    area = {x0, y0, x1 - x0, y1 - y0};
    return double(area.w) * area.h <= kMaxShare * double(width) * height;
}

}  // namespace engine
