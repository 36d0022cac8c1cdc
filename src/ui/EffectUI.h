// The show or hide animation of a screen's object: at once, a canvas-group fade, or a slide in
// from the right and out to the left.
#pragma once

#include <functional>
#include <string>

#include "framework/_BaseBehaviour.h"
#include "platform/tween/Ease.h"

namespace engine {
class GameObject;
}

namespace Kavro {

class EffectUI : public _BaseBehaviour {
public:
    enum class ActionType { SHOW = 0, HIDE = 1 };
    enum class EffectType { INSTANTLY = 0, GROUP_CANVAS_FADE = 1, SLIDE_RIGHT_LEFT = 2 };

    ActionType action = ActionType::SHOW;
    EffectType effect = EffectType::INSTANTLY;
    engine::Ease ease = engine::Ease::InQuad;
    float time = 0.3f;
    std::function<void(bool)> onDone;

    // Animates `object` in or out with the last of its effects for that direction; an object
    // without one is switched at once. `onDone` gets the direction when it is over.
    static void DoShowHide(engine::GameObject* object, bool isShow,
                           std::function<void(bool)> onDone);

    // "EffectUI_" + the name of the direction + the object's instance number.
    std::string AnimId() const;
    void Run();
};

}  // namespace Kavro
