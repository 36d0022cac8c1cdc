// CameraFraming: distance by bisection, centring by a few corrective steps.
#include "platform/render/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/Camera.h"

namespace engine {

namespace {
struct Extent {
    float x0, x1, y0, y1;
    bool behind;
};

Extent Measure(const Camera& cam, const std::vector<Vector3>& pts) {
    Extent e{1e9f, -1e9f, 1e9f, -1e9f, false};
    for (const Vector3& p : pts) {
        const Vector3 v = cam.WorldToViewportPoint(p);
        if (v.z <= cam.nearClipPlane) e.behind = true;
        e.x0 = std::min(e.x0, v.x);
        e.x1 = std::max(e.x1, v.x);
        e.y0 = std::min(e.y0, v.y);
        e.y1 = std::max(e.y1, v.y);
    }
    return e;
}

bool Fits(const Extent& e, Rect t) {
    return !e.behind && e.x1 - e.x0 <= t.width && e.y1 - e.y0 <= t.height;
}
}  // namespace

bool CameraFraming::Fit(Camera& camera, const std::vector<Vector3>& points, Vector3 eulerAngles,
                        Rect target) {
    if (points.empty() || target.width <= 0 || target.height <= 0) return false;
    Transform* t = camera.transform();
    Vector3 lo = points[0], hi = points[0];
    for (const Vector3& p : points) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    const Vector3 mid = (lo + hi) * 0.5f;
    const float span = std::max((hi - lo).magnitude(), 1e-3f);
    t->set_eulerAngles(eulerAngles);
    const Vector3 back = -t->forward();
    Vector3 aim = mid;
    float distance = 0.0f;
    float nearD = 0.0f, farD = span * 50.0f + camera.nearClipPlane;
    for (int round = 0; round < 4; ++round) {
        // The smallest distance at which the points fit the target's size.
        float a = nearD, b = farD;
        for (int i = 0; i < 40; ++i) {
            const float d = (a + b) * 0.5f;
            t->set_position(aim + back * d);
            (Fits(Measure(camera, points), target) ? b : a) = d;
        }
        distance = b;
        t->set_position(aim + back * b);
        // Move sideways (in the camera's plane) until the points are centred on the target.
        const Extent e = Measure(camera, points);
        const float dx = (e.x0 + e.x1) * 0.5f - (target.x + target.width * 0.5f);
        const float dy = (e.y0 + e.y1) * 0.5f - (target.y + target.height * 0.5f);
        const Vector3 w0 = camera.ViewportToWorldPoint({0.5f, 0.5f, b});
        const Vector3 w1 = camera.ViewportToWorldPoint({0.5f + dx, 0.5f + dy, b});
        aim += w1 - w0;
    }
    // The last centring step may leave the points a hair outside: back off until they fit.
    Vector3 pos = aim + back * distance;
    t->set_position(pos);
    for (int i = 0; i < 20; ++i) {
        const Extent e = Measure(camera, points);
        if (!e.behind && e.x0 >= target.x - 1e-3f && e.x1 <= target.x + target.width + 1e-3f &&
            e.y0 >= target.y - 1e-3f && e.y1 <= target.y + target.height + 1e-3f)
            break;
        pos += back * (span * 0.01f);
        t->set_position(pos);
    }
    return true;
}

}  // namespace engine
