// The size of a tile and the board's grid: what level files' coordinates mean in the world.
#pragma once

#include "platform/math/Vector3.h"

namespace Kavro {

struct DominoGeometry {
    // A tile lies along x: two square faces side by side.
    static constexpr float kLength = 1.2f;
    static constexpr float kWidth = 0.6f;
    static constexpr float kThickness = 0.25f;
    // Layers stack a whole tile thickness apart, so that a tile on the next layer reaches
    // higher than the tops of the layer below.
    static constexpr float kLayerHeight = kThickness;

    static constexpr engine::Vector3 ColliderSize() { return {kLength, kThickness, kWidth}; }
    // Level files place tiles on a half-face grid: x and z count steps of half a face.
    static constexpr float kGridStep = kWidth * 0.5f;
    static constexpr engine::Vector3 WorldPosition(float gridX, float gridZ, int layer) {
        return {gridX * kGridStep, layer * kLayerHeight, gridZ * kGridStep};
    }
};

}  // namespace Kavro
