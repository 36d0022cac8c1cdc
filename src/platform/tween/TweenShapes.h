// The shapes behind punches, shakes and jumps, as plain functions of the eased progress.
#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

struct TweenShapes {
    // A punch: `vibrato` oscillations that fade to rest at u = 1. The first swing reaches the
    // full punch; swings back past the start go `elasticity` (0..1) as far.
    static float PunchWave(float u, int vibrato, float elasticity);
    // A hop of height 1 per jump: `jumps` parabolas from 0 to 0 over u in [0, 1].
    static float Hop(float u, int jumps);
    // The turning points of a shake, unit-sized before `strength` is applied: `segments` + 1
    // offsets starting and ending at zero, each leaving the last in roughly the opposite
    // direction, off by up to `randomness` degrees; with `fadeOut` they shrink to the end.
    // Chance comes from engine::Random.
    static std::vector<Vector3> ShakePoints(int segments, Vector3 strength, float randomness,
                                            bool fadeOut);
    static std::vector<Vector2> ShakePoints(int segments, Vector2 strength, float randomness,
                                            bool fadeOut);
    // Number of segments of a shake: `vibrato` turns per second, at least two.
    static int ShakeSegments(int vibrato, float duration);
    // The offset at progress u along `points`.
    template <typename T>
    static T AlongPath(const std::vector<T>& points, float u) {
        if (points.size() < 2) return T{};
        const float scaled = u * static_cast<float>(points.size() - 1);
        if (scaled <= 0.0f) return points.front();
        if (scaled >= static_cast<float>(points.size() - 1)) return points.back();
        const auto k = static_cast<size_t>(scaled);
        const float f = scaled - static_cast<float>(k);
        return points[k] + (points[k + 1] - points[k]) * f;
    }
};

}  // namespace engine
