// The pieces of the screens' part of the scene, one function per file.
#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The sound controller with every synthesized clip (UiSoundScene.cpp).
void AddSoundController(SceneContext& ctx);

}  // namespace scene
