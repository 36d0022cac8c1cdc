// Showing the hint and pointing at the helpers.
#include "ui/StuckHint.h"

#include "data/PlayerSecret.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/ScreenInGame.h"

namespace Kavro {

namespace {

// Shows a message panel and draws the eye to buttons that can still help. ShowFor collects the
// buttons in m_Pointed, fades the panel in and pulses them; Hide undoes all of it. Both kinds of
// tween carry this one id, so a single Kill ends them together.
constexpr const char* kPulseId = "StuckHintPulse";

}  // namespace

void StuckHint::ShowFor(ScreenInGame& screen) {
    // Starts from a clean state: without it a second call would add to the earlier m_Pointed and
    // scale buttons from a half-finished pulse.
    Hide();
    const PlayerSecret* player = PlayerData();
    struct Helper {
        engine::ui::Button* button;
        int stock;
    };
    const Helper helpers[] = {
        {screen.undoHelper.get(), player ? player->undoHelperCount : 0},
        {screen.addTitleHelper.get(), player ? player->addTileHelperCount : 0},
        {screen.goldTileHelper.get(), player ? player->goldTileHelperCount : 0}};
    for (const Helper& h : helpers)
        if (h.button && h.stock > 0 && h.button->isActiveAndEnabled() && h.button->IsInteractable())
            m_Pointed.emplace_back(h.button);
    // Restart is the fallback only when no helper is both in stock and usable, which includes
    // having no player record, since every stock then counts as 0.
    if (m_Pointed.empty() && screen.btnRestart) m_Pointed.emplace_back(screen.btnRestart.get());
    if (text) text->text = MESSAGE;
    gameObject()->SetActive(true);
    auto* group = GetComponent<engine::ui::CanvasGroup>();
    if (group) {
        group->alpha = 0.0f;
        engine::Ref<engine::ui::CanvasGroup> g(group);
        engine::Tweens::To<float>([g] { return g ? g->alpha : 1.0f; },
                                  [g](float a) {
                                      if (g) g->alpha = a;
                                  },
                                  1.0f, 0.4f)
            ->SetId(engine::TweenId(kPulseId));
    }
    // Six yoyo legs of 0.35 s are three swells to 1.12 and back, about 2.1 s; an odd number of
    // legs would leave the buttons enlarged.
    for (const auto& b : m_Pointed)
        engine::TransformTweens::Scale(b->transform(), 1.12f, 0.35f)
            ->SetLoops(6, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad)
            .SetId(engine::TweenId(kPulseId));
}

void StuckHint::Hide() {
    engine::Tweens::Kill(engine::TweenId(kPulseId));
    // A killed tween leaves the scale wherever it was, so it is put back to 1 by hand.
    for (const auto& b : m_Pointed)
        if (b) b->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    m_Pointed.clear();
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

bool StuckHint::showing() const {
    return gameObject()->activeInHierarchy();
}

std::vector<engine::ui::Button*> StuckHint::pointedAt() const {
    std::vector<engine::ui::Button*> out;
    for (const auto& b : m_Pointed)
        if (b) out.push_back(b.get());
    return out;
}

}  // namespace Kavro
