// The hold timer and its pulse.
#include "board/HoldingButton.h"

#include "framework/EventList.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/SoundController.h"

namespace Kavro {

// Counts the held time in Update and fires onPressedOverSeconds each time it passes 0.1, until
// StopHolding clears buttonPressed; the press itself fires nothing, it only resets the counters
// and starts the sound.
void HoldingButton::OnPointerDown() {
    time = 0.0f;
    multipleUpdate = 0.0f;
    buttonPressed = true;
    if (auto* sound = SoundController()) sound->PlaySound(EventList::Audio::HOLD_PRINT_PICTURE);
}

void HoldingButton::StopHolding() {
    if (auto* sound = SoundController()) sound->StopSound(EventList::Audio::HOLD_PRINT_PICTURE);
    buttonPressed = false;
    if (punchTween && punchTween->IsPlaying()) {
        punchTween->Kill();
        // A killed pulse leaves the scale wherever it was, so full size is restored by hand.
        transform()->set_localScale({1, 1, 1});
    }
}

void HoldingButton::Update() {
    if (!buttonPressed) return;
    time += engine::Time::deltaTime();
    if (time <= 0.1f) return;
    // With seconds at 0.5 the timer restarts at -0.4.
    time = 0.1f - seconds;  // the next fire comes `seconds` later
    if (!stackWhenHold) {
        DoEventPress();
        return;
    }
    multipleUpdate += 0.5f;
    // Successive fires invoke the event 0, 1, 1, 2, 2 times, as the fraction is cut off.
    for (int i = 0; i < static_cast<int>(multipleUpdate); ++i) DoEventPress();
}

void HoldingButton::DoEventPress() {
    onPressedOverSeconds.Invoke();
    if (!punchTween || !punchTween->IsPlaying()) StartPunchScaleLoop();
}

void HoldingButton::StartPunchScaleLoop() {
    auto punch =
        engine::TransformTweens::PunchScale(transform(), {-0.05f, -0.05f, 0}, 0.1f, 10, 1.0f);
    punch->SetEase(engine::Ease::InOutSine);
    punch->SetLoops(-1, engine::LoopType::Yoyo);
    punchTween = punch;
}

}  // namespace Kavro
