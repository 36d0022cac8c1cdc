// The one scene of the game, as data in code: which objects, controllers, groups and screens
// exist, their order under their parents, and the fields an authoring tool would set.
#pragma once

namespace engine {
class Scene;
}

namespace scene {

void BuildGameScene(engine::Scene& scene);

}  // namespace scene
