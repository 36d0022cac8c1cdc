// Camera projections and picking rays, computed from the camera object's world pose.
#include "platform/physics/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace {
// Built on first use, so a camera constructed during static initialisation already finds the list.
// It keeps construction order, which decides the camera main() returns when several qualify.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() {
    Registry().push_back(this);
}
Camera::~Camera() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry();
}

Camera* Camera::main() {
    for (Camera* c : Registry()) {
        const GameObject* go = c->gameObject();
        if (c->enabled && go && go->activeInHierarchy() && !go->destroyPending() &&
            go->CompareTag("MainCamera"))
            return c;
    }
    return nullptr;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect p = pixelRect();
    // A rect without height yields 1 instead of a division by zero.
    return p.height > 0 ? p.width / p.height : 1.0f;
}

// Maps viewport [0, 1] to [-1, 1] and scales by the half extents of the view at depth z. With a 60
// degree field of view, aspect 0.5625 and v = (1, 0.5, 10), nx is 1 and ny is 0, so x = 0.577 *
// 0.5625 * 10, about 3.25, and y = 0.
Vector3 Camera::ViewportToLocal(Vector3 v) const {
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    if (orthographic) return {nx * orthographicSize * aspect(), ny * orthographicSize, v.z};
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {nx * tanHalf * aspect() * v.z, ny * tanHalf * v.z, v.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Transform* t = transform();
    const Quaternion rot = t->rotation();
    const Vector3 pos = t->position();
    if (orthographic) {
        // Orthographic rays are parallel: the viewport point moves the origin across the near
        // plane and leaves the direction alone.
        const Vector3 local = ViewportToLocal({viewport.x, viewport.y, nearClipPlane});
        return Ray(pos + rot * local, rot * Vector3::forward());
    }
    // Taken at depth 1 and left unnormalized, so that multiplying by nearClipPlane lands exactly
    // at that depth. Distances along the resulting ray therefore count from the near plane, not
    // from the camera's position.
    const Vector3 dirLocal = ViewportToLocal({viewport.x, viewport.y, 1.0f});
    const Vector3 dir = rot * dirLocal.normalized();
    // The ray starts on the near plane, where the pixel is.
    return Ray(pos + rot * (dirLocal * nearClipPlane), dir);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Undoes the pose by hand, without the object's scale, so local.z stays a depth in world
    // units.
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    if (orthographic)
        return {local.x / (orthographicSize * aspect()) * 0.5f + 0.5f,
                local.y / orthographicSize * 0.5f + 0.5f, local.z};
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Keeps a point in the camera's own plane from dividing by zero. The unclamped local.z is what
    // gets returned, and it is negative for a point behind the camera, whose x and y come out
    // mirrored.
    const float z = std::fabs(local.z) < 1e-12f ? 1e-12f : local.z;
    return {local.x / (z * tanHalf * aspect()) * 0.5f + 0.5f, local.y / (z * tanHalf) * 0.5f + 0.5f,
            local.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect p = pixelRect();
    return {p.width > 0 ? (s.x - p.x) / p.width : 0.0f,
            p.height > 0 ? (s.y - p.y) / p.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* t = transform();
    // Inverse of WorldToViewportPoint: viewport.z is the depth along the forward axis, not the
    // length of the line to the point.
    return t->position() + t->rotation() * ViewportToLocal(viewport);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    Matrix4x4 flip;
    flip.m[2][2] = -1.0f;
    // The pose is inverted with unit scale, so scaling the camera's object does not resize the
    // view. The flip is applied last: a point 5 units ahead ends up at z = -5.
    return flip * Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

}  // namespace engine
