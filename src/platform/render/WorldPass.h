// Draws the 3D world: every visible renderer seen by each camera, projected onto the screen,
// shaded by one table light and sorted back to front (painter's order).
//
// The order suits a tabletop seen from above: renderers are drawn by the height of their
// lowest point (a tile on a higher layer never hides behind a lower one, since every line of
// sight to the camera rises), then farthest first; renderers attached to a parent draw right
// after it. Faces turned away from the camera are dropped.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace engine {

class Camera;
class Scene;
class WorldRenderer;

struct ProjectedFace {
    Quad quad;  // in reference-screen points, ready to draw
    const WorldRenderer* owner = nullptr;
    float shade = 1.0f;  // the light's share of the colour, 1 for unlit faces
};

struct TableLight {
    Vector3 towardLight{-0.35f, 1.0f, -0.45f};  // from the table towards the light
    float ambient = 0.58f;
    float diffuse = 0.42f;
};

class WorldPass {
public:
    static inline TableLight light;
    // Heights closer than this count as one layer.
    static constexpr float kLayerStep = 0.02f;

    // The faces `camera` sees of these renderers, back to front.
    static std::vector<ProjectedFace> Collect(const Camera& camera,
                                              const std::vector<WorldRenderer*>& renderers,
                                              Renderer* resolveWith = nullptr);
    // Every camera of the scene, in rising depth, with the renderers on its culling layers.
    static void Draw(Scene& scene, Renderer& renderer);
};

}  // namespace engine
