// Punch waves, hops and shake paths.
#include "platform/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Random.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace engine {

// A sine of `vibrato` full periods under an envelope that is scaled to reach 1 exactly at the
// sine's first peak, u = 1 / (4v), and is capped at 1 before it. With vibrato 10 that peak is at u
// = 0.025; the first swing back bottoms at u = 0.075, where the envelope is 0.925 / 0.975, about
// 0.95, times `elasticity`.
float TweenShapes::PunchWave(float u, int vibrato, float elasticity) {
    if (u <= 0.0f || u >= 1.0f) return 0.0f;
    const float v = static_cast<float>(std::max(1, vibrato));
    const float firstPeak = 1.0f / (4.0f * v);
    const float envelope = std::min(1.0f, (1.0f - u) / (1.0f - firstPeak));
    const float wave = std::sin(2.0f * Mathf::PI * v * u);
    return envelope * (wave >= 0.0f ? wave : wave * Mathf::Clamp01(elasticity));
}

float TweenShapes::Hop(float u, int jumps) {
    if (u <= 0.0f || u >= 1.0f) return 0.0f;
    const float scaled = u * static_cast<float>(std::max(1, jumps));
    const float f = scaled - std::floor(scaled);
    return 4.0f * f * (1.0f - f);
}

// 10 turns a second for 0.5 s make 5 segments; for 0.1 s the result 1 is raised to 2, so one point
// away from zero remains.
int TweenShapes::ShakeSegments(int vibrato, float duration) {
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

namespace {

Vector3 RandomUnit3() {
    // A uniform height with a uniform angle around the axis spreads directions evenly over the
    // sphere.
    const float z = Random::Range(-1.0f, 1.0f);
    const float phi = Random::Range(0.0f, 2.0f * Mathf::PI);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// `next` gets the previous unit direction, zero on the first call, and returns a new one. Strength
// and fade touch only the stored point, so they never feed back into the directions.
template <typename T, typename Next>
std::vector<T> BuildPath(int segments, T strength, bool fadeOut, Next next) {
    segments = std::max(2, segments);
    std::vector<T> points;
    points.reserve(static_cast<size_t>(segments) + 1);
    points.push_back(T{});
    T dir{};
    for (int k = 1; k < segments; ++k) {
        dir = next(dir);
        // With 4 segments the inner points fade to 0.75, 0.5 and 0.25.
        const float fade =
            fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(segments) : 1.0f;
        points.push_back(T::Scale(dir, strength) * fade);
    }
    points.push_back(T{});
    return points;
}

}  // namespace

std::vector<Vector3> TweenShapes::ShakePoints(int segments, Vector3 strength, float randomness,
                                              bool fadeOut) {
    return BuildPath(segments, strength, fadeOut, [randomness](Vector3 prev) {
        if (prev.sqrMagnitude() == 0.0f) return RandomUnit3();
        // The axis is perpendicular to `prev`, so the rotation turns -prev by the whole angle. A
        // random vector parallel to `prev` gives a zero cross product, hence the fallbacks; if
        // `prev` also lies along up, right is perpendicular to it.
        Vector3 axis = Vector3::Cross(prev, RandomUnit3()).normalized();
        if (axis.sqrMagnitude() == 0.0f) axis = Vector3::Cross(prev, Vector3::up()).normalized();
        if (axis.sqrMagnitude() == 0.0f) axis = Vector3::right();
        const float angle = Random::Range(-randomness, randomness);
        return Quaternion::AngleAxis(angle, axis) * -prev;
    });
}

std::vector<Vector2> TweenShapes::ShakePoints(int segments, Vector2 strength, float randomness,
                                              bool fadeOut) {
    float angle = 0.0f;
    bool first = true;
    // The heading is kept in degrees between calls, so the previous vector passed in is not
    // needed. Capturing by reference works because BuildPath makes all its calls before it
    // returns.
    return BuildPath(segments, strength, fadeOut, [&](Vector2) {
        angle = first ? Random::Range(0.0f, 360.0f)
                      : angle + 180.0f + Random::Range(-randomness, randomness);
        first = false;
        const float rad = angle * Mathf::Deg2Rad;
        return Vector2(std::cos(rad), std::sin(rad));
    });
}

}  // namespace engine
