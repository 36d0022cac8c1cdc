// A flat picture in the world: a rectangle in the object's local x-z plane facing up (+y), or
// a billboard that faces the camera (sparkles, click effects).
#pragma once

#include "platform/render/WorldRenderer.h"

namespace engine {

class QuadRenderer : public WorldRenderer {
public:
    QuadRenderer() { attachToParent = true; }

    Vector3 center;                 // local
    Vector2 size = Vector2::one();  // local x by local z (or width by height as a billboard)
    Material material;
    bool billboard = false;
    float rotation = 0.0f;  // billboards: degrees, counter-clockwise on screen
    // Flat quads only: split into n x n faces, so that a large picture seen at a slant keeps
    // its shape (each face is drawn without perspective correction).
    int subdivisions = 1;

    void Emit(const Camera& camera, std::vector<WorldFace>& out) const override;
    Vector3 SortAnchor() const override;
};

}  // namespace engine
