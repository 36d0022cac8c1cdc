// BoxRenderer: six faces with outward normals, and the shadow on the plane below.
#include "platform/render/BoxRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace engine {

namespace {
// Face corners as indices into the eight corners (bits: x, y, z on the + side), going round
// the face as seen from outside, starting at the picture's bottom left.
struct FaceDef {
    int corner[4];
    Vector3 normal;
    int material;  // 0 top, 1 bottom, 2 sides
};
constexpr FaceDef kFaces[6] = {
    {{2, 3, 7, 6}, {0, 1, 0}, 0},   // top: the picture's up is +z
    {{4, 5, 1, 0}, {0, -1, 0}, 1},  // bottom
    {{0, 1, 3, 2}, {0, 0, -1}, 2},  // front (-z)
    {{5, 4, 6, 7}, {0, 0, 1}, 2},   // back (+z)
    {{4, 0, 2, 6}, {-1, 0, 0}, 2},  // left
    {{1, 5, 7, 3}, {1, 0, 0}, 2},   // right
};
constexpr std::array<Vector2, 4> kFaceUv{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
}  // namespace

std::array<Vector3, 8> BoxRenderer::WorldCorners() const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    std::array<Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{center.x + size.x * ((i & 1) ? 0.5f : -0.5f),
                            center.y + size.y * ((i & 2) ? 0.5f : -0.5f),
                            center.z + size.z * ((i & 4) ? 0.5f : -0.5f)};
        out[i] = m.MultiplyPoint3x4(local);
    }
    return out;
}

Vector3 BoxRenderer::SortAnchor() const {
    const auto c = WorldCorners();
    Vector3 lo = c[0], hi = c[0];
    for (const Vector3& p : c) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    return {(lo.x + hi.x) * 0.5f, lo.y, (lo.z + hi.z) * 0.5f};
}

void BoxRenderer::Emit(const Camera& /*camera*/, std::vector<WorldFace>& out) const {
    const auto c = WorldCorners();
    const Quaternion rot = transform()->rotation();
    if (shadow.texture) {
        Vector3 lo = c[0], hi = c[0];
        for (const Vector3& p : c) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        const float y = lo.y - 0.002f;
        const float x0 = lo.x - shadowSpread + shadowOffset.x,
                    x1 = hi.x + shadowSpread + shadowOffset.x;
        const float z0 = lo.z - shadowSpread + shadowOffset.y,
                    z1 = hi.z + shadowSpread + shadowOffset.y;
        WorldFace f;
        f.corners = {{{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}};
        f.uvs = kFaceUv;
        f.normal = Vector3::up();
        f.material = &shadow;
        out.push_back(f);
    }
    const Material* mats[3] = {&top, &bottom, &sides};
    for (const FaceDef& def : kFaces) {
        WorldFace f;
        for (int i = 0; i < 4; ++i) f.corners[i] = c[def.corner[i]];
        f.uvs = kFaceUv;
        f.normal = rot * def.normal;
        f.material = mats[def.material];
        out.push_back(f);
    }
}

}  // namespace engine
