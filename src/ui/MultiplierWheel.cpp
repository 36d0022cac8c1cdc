// The multiplier wheel's sweep.
#include "ui/MultiplierWheel.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace Kavro {

// The instance id makes the name differ per wheel, so Stop kills this wheel's sequence and leaves
// another wheel's running.
std::string MultiplierWheel::AnimId() const {
    return "MultiplierWheel" + std::to_string(gameObject()->GetInstanceID());
}

void MultiplierWheel::Play() {
    Stop();
    // Stop leaves a label at whatever scale it had reached, so each one goes back to normal size
    // before a new sweep.
    for (const auto& label : labels)
        if (label) label->set_localScale({1.0f, 1.0f, 1.0f});
    const int n = static_cast<int>(labels.size());
    if (n == 0) return;
    // 0, 1, ..., n-1, n-2, ..., 1: one sweep there and back, then the loop starts over.
    std::vector<int> order;
    for (int i = 0; i < n; ++i) order.push_back(i);
    // The way back skips both ends, so neither is enlarged twice in a row. Four labels give 0, 1,
    // 2, 3, 2, 1: six steps of 0.18 seconds at the default 0.09, or 1.08 seconds per loop.
    for (int i = n - 2; i >= 1; --i) order.push_back(i);
    auto sequence = engine::Tweens::Sequence();
    sequence->SetId(AnimId());
    sequence->SetTarget(this);
    for (int index : order) {
        engine::Transform* t = labels[static_cast<size_t>(index)].get();
        if (!t) continue;
        auto grow = engine::TransformTweens::Scale(t, enlargedScale, stepSeconds);
        grow->SetEase(engine::Ease::OutQuad);
        auto shrink = engine::TransformTweens::Scale(t, 1.0f, stepSeconds);
        shrink->SetEase(engine::Ease::InQuad);
        sequence->Append(grow).Append(shrink);
    }
    sequence->SetLoops(engine::Tween::INFINITE_LOOPS);
    m_Running = true;
}

void MultiplierWheel::Stop() {
    m_Running = false;
    engine::Tweens::Kill(AnimId());
}

void MultiplierWheel::OnDisable() {
    Stop();
}

}  // namespace Kavro
