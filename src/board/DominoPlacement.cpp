// Tile placement from level data.
#include "board/DominoPlacement.h"

#include "board/DominoGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

namespace Kavro {

engine::BoxCollider* DominoPlacement::Place(engine::GameObject& tile, const LevelTileData& data) {
    // Grid steps are 0.3 and layers 0.25 apart, so x = 2, z = 4 on layer 1 lands at (0.6, 0.25,
    // 1.2) under the parent.
    tile.transform()->set_localPosition(DominoGeometry::WorldPosition(data.x, data.z, data.layer));
    tile.transform()->set_localEulerAngles({0, data.rotation, 0});
    tile.set_layer(engine::LayerMask::NameToLayer(kTileLayer));
    auto* collider = tile.GetComponent<engine::BoxCollider>();
    // A collider already present is reused, so placing a tile again does not add a second.
    if (!collider) collider = tile.AddComponent<engine::BoxCollider>();
    collider->set_size(DominoGeometry::ColliderSize());
    return collider;
}

}  // namespace Kavro
