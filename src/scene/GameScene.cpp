// Builds the game's scene.
#include "scene/GameScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace scene {

void BuildGameScene(engine::Scene& scene) {
    // Until the game's controllers exist the scene holds one placeholder root.
    scene.CreateGameObject("Placeholder");
}

}  // namespace scene
