// The base of everything drawn in the 3D world (boxes, flat pictures, billboards). The world
// pass asks each active renderer for its faces, sorts them back to front and draws them.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

namespace engine {

class Camera;

// One flat face in world space. Corners go round the face; uvs match them.
struct WorldFace {
    std::array<Vector3, 4> corners{};
    std::array<Vector2, 4> uvs{};
    Vector3 normal;  // outward; zero for a face seen from both sides
    const Material* material = nullptr;
};

class WorldRenderer : public Component {
public:
    bool enabled = true;
    // Multiplied into every face (the tile look darkens covered tiles this way).
    Color color = Color::white();
    // Drawn right after the nearest ancestor renderer, in the same place of the order (face
    // pictures on a tile, the door leaf over it), instead of being sorted on its own.
    bool attachToParent = false;
    // Among renderers drawn together, lower first.
    int sortingOrder = 0;

    virtual void Emit(const Camera& camera, std::vector<WorldFace>& out) const = 0;
    // The world point the renderer is sorted by: the lowest point of its volume, centred.
    virtual Vector3 SortAnchor() const = 0;

    bool IsVisible() const;
};

}  // namespace engine
