// QuadRenderer: a flat rectangle facing up, or a billboard turned towards the camera.
#include "platform/render/QuadRenderer.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Camera.h"

namespace engine {

namespace {
constexpr std::array<Vector2, 4> kUv{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
}

Vector3 QuadRenderer::SortAnchor() const {
    return transform()->TransformPoint(center);
}

void QuadRenderer::Emit(const Camera& camera, std::vector<WorldFace>& out) const {
    WorldFace f;
    f.uvs = kUv;
    f.material = &material;
    const Transform* t = transform();
    if (billboard) {
        const Vector3 mid = t->TransformPoint(center);
        const Vector3 scale = t->lossyScale();
        const Quaternion camRot = camera.transform()->rotation();
        const float a = rotation * Mathf::Deg2Rad;
        const Vector3 r = camRot * Vector3::right(), u = camRot * Vector3::up();
        const Vector3 right = (r * std::cos(a) + u * std::sin(a)) * (size.x * scale.x * 0.5f);
        const Vector3 up = (u * std::cos(a) - r * std::sin(a)) * (size.y * scale.y * 0.5f);
        f.corners = {{mid - right - up, mid + right - up, mid + right + up, mid - right + up}};
        f.normal = Vector3::zero();
    } else {
        const float hx = size.x * 0.5f, hz = size.y * 0.5f;
        f.corners = {{t->TransformPoint(center + Vector3(-hx, 0, -hz)),
                      t->TransformPoint(center + Vector3(hx, 0, -hz)),
                      t->TransformPoint(center + Vector3(hx, 0, hz)),
                      t->TransformPoint(center + Vector3(-hx, 0, hz))}};
        f.normal = t->rotation() * Vector3::up();
    }
    out.push_back(f);
}

}  // namespace engine
