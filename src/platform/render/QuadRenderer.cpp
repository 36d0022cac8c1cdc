// QuadRenderer: a flat rectangle facing up, or a billboard turned towards the camera.
#include "platform/render/QuadRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Camera.h"

namespace engine {

namespace {
// Turns one picture into faces with world-space corners and appends them to the caller's list. A
// billboard gives a single face spanned by the camera's own axes, while a flat quad gives a grid
// of faces placed by the object's matrix. In both cases corners and texture coordinates go round
// in the same order, so they pair up by index.
constexpr std::array<Vector2, 4> kUv{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
}

Vector3 QuadRenderer::SortAnchor() const {
    return transform()->TransformPoint(center);
}

void QuadRenderer::Emit(const Camera& camera, std::vector<WorldFace>& out) const {
    WorldFace f;
    f.uvs = kUv;
    // The face points at this object's material, so it must not be used after the object is gone.
    f.material = &material;
    const Transform* t = transform();
    if (billboard) {
        const Vector3 mid = t->TransformPoint(center);
        const Vector3 scale = t->lossyScale();
        const Quaternion camRot = camera.transform()->rotation();
        const float a = rotation * Mathf::Deg2Rad;
        const Vector3 r = camRot * Vector3::right(), u = camRot * Vector3::up();
        // Half extents along the camera's axes turned by a: at 90 degrees right becomes u and up
        // becomes -r, a quarter turn counter-clockwise.
        const Vector3 right = (r * std::cos(a) + u * std::sin(a)) * (size.x * scale.x * 0.5f);
        const Vector3 up = (u * std::cos(a) - r * std::sin(a)) * (size.y * scale.y * 0.5f);
        f.corners = {{mid - right - up, mid + right - up, mid + right + up, mid - right + up}};
        f.normal = Vector3::zero();
        out.push_back(f);
        return;
    }
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    // Zero or a negative count still gives one face, and the divisions by n below stay valid.
    const int n = std::max(1, subdivisions);
    f.normal = t->rotation() * Vector3::up();
    const Matrix4x4 m = t->localToWorldMatrix();
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            // Neighbours compute their shared edge from the same fraction, so no gap opens: with n
            // = 2 the cells span 0 to 0.5 and 0.5 to 1.
            const float u0 = float(col) / n, u1 = float(col + 1) / n;
            const float v0 = float(row) / n, v1 = float(row + 1) / n;
            auto at = [&](float u, float v) {
                return m.MultiplyPoint3x4(center + Vector3(-hx + u * size.x, 0, -hz + v * size.y));
            };
            f.corners = {{at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}};
            // The picture's v runs down from its top (the far, +z edge).
            f.uvs = {{{u0, 1 - v0}, {u1, 1 - v0}, {u1, 1 - v1}, {u0, 1 - v1}}};
            out.push_back(f);
        }
}

}  // namespace engine
