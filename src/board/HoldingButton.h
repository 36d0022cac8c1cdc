// A press-and-hold button: fires 0.1 s after the press and then every `seconds` while held,
// optionally faster and faster, with a pulse of its scale while it repeats.
#pragma once

#include <memory>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Event.h"

namespace engine {
class Tween;
}

namespace Kavro {

class HoldingButton : public _BaseBehaviour {
public:
    float seconds = 0.5f;
    bool stackWhenHold = false;
    engine::Event<> onPressedOverSeconds;
    bool buttonPressed = false;
    float time = 0.0f;
    float multipleUpdate = 0.0f;
    std::shared_ptr<engine::Tween> punchTween;

    void OnPointerDown();
    void OnPointerUp() { StopHolding(); }
    void OnEnable() override { StopHolding(); }
    void OnDisable() override { StopHolding(); }
    void Update() override;
    void StopHolding();
    void DoEventPress();
    void StartPunchScaleLoop();
};

}  // namespace Kavro
