// What the tweeners need of a value type: interpolation and rounding, for floats, 2D and 3D
// vectors and colours.
#pragma once

#include <cmath>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

struct TweenValue {
    static float Snap(float v) { return std::round(v); }
    static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
    static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
    static Color Snap(Color c) { return c; }

    // start + (end - start) * t, written per type so that t = 1 lands exactly on `end`.
    template <typename T>
    static T Lerp(const T& start, const T& end, float t) {
        if (t == 1.0f) return end;
        return start + (end - start) * t;
    }
};

}  // namespace engine
