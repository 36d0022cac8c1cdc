// Tabletop: the felt quad.
#include "art/Tabletop.h"

#include "art/EffectArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/QuadRenderer.h"

namespace art {

engine::GameObject* Tabletop::Build(engine::Scene& scene, engine::Vector3 center,
                                    engine::Vector2 size) {
    engine::GameObject* table = scene.CreateGameObject("Table");
    table->transform()->set_position(center);
    auto* cloth = table->AddComponent<engine::QuadRenderer>();
    cloth->attachToParent = false;
    cloth->size = size;
    cloth->material.texture = EffectArt::Table();
    cloth->material.blend = engine::BlendMode::Opaque;
    cloth->subdivisions = 12;
    // Past the cloth's edge a window of another shape shows the clear colour: the rim's
    // colour makes it read as more felt instead of a dark wedge.
    engine::FrameRenderer::clearColor = {EffectArt::kFeltRim[0], EffectArt::kFeltRim[1],
                                         EffectArt::kFeltRim[2], 1.0f};
    return table;
}

}  // namespace art
