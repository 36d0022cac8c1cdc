// Tabletop: the felt quad.
#include "art/Tabletop.h"

#include "art/EffectArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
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
    cloth->subdivisions = 8;
    return table;
}

}  // namespace art
