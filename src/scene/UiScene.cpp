// The screens' part of the scene: UI flow and sound controllers, the canvas with its screens
// and popups, toasts and effects (see SceneContext.h for where and how to add).
#include "scene/UiSceneParts.h"

namespace scene {

void AddUiControllers(SceneContext& ctx) {
    AddSoundController(ctx);
}

void AddUiGroups(SceneContext& /*ctx*/) {}

}  // namespace scene
