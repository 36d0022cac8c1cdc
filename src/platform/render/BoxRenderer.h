// A box drawn with one material on top, one underneath and one on its four sides, and an
// optional soft shadow on the plane just below it: a tile's body.
#pragma once

#include "platform/render/WorldRenderer.h"

namespace engine {

class BoxRenderer : public WorldRenderer {
public:
    Vector3 center;                 // local
    Vector3 size = Vector3::one();  // local, before the object's scale
    Material top;
    Material bottom;
    Material sides;
    // Drawn under the box, grown by `shadowSpread` on each side and moved by `shadowOffset`
    // (world units on the plane below); no texture: no shadow.
    Material shadow;
    float shadowSpread = 0.12f;
    Vector2 shadowOffset{0.08f, -0.1f};

    void Emit(const Camera& camera, std::vector<WorldFace>& out) const override;
    Vector3 SortAnchor() const override;

    // The eight corners in world space: x, y, z bits of the index pick the + side.
    std::array<Vector3, 8> WorldCorners() const;
};

}  // namespace engine
