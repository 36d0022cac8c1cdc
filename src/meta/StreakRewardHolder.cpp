// Streak reward icons: which one shows and how it arrives.
#include "meta/StreakRewardHolder.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnchoredMove.h"

namespace Kavro {

// Swaps the icon shown in one slot. SetRewardImage stops and hides the four icons, then either
// shrinks the old one first or goes straight to SetShowNewIcon, which places the new icon, flies
// it in or pops it up. The two share currentIcon and hidden, which decide whether there is an old
// icon to shrink, and the home positions kept by HomeOf, to which a moved icon returns.
engine::GameObject* StreakRewardHolder::getRewardImage(BonusDataReward rewardType) const {
    switch (rewardType) {
        case BonusDataReward::Gold:
            return goldIcon;
        case BonusDataReward::UndoHelper:
            return undoIcon;
        case BonusDataReward::AddTileHelper:
            return bonusTileIcon;
        case BonusDataReward::GoldTileHelper:
            return goldenTileIcon;
    }
    return nullptr;
}

// The position is read once and then served from the map, so it has to be asked for before the
// icon first moves; a later reading could catch it in mid-flight.
engine::Vector2 StreakRewardHolder::HomeOf(engine::GameObject* icon) {
    auto it = m_Home.find(icon);
    if (it != m_Home.end()) return it->second;
    auto* rect = icon->GetComponent<engine::ui::RectTransform>();
    const engine::Vector2 home = rect ? rect->anchoredPosition() : engine::Vector2{};
    m_Home[icon] = home;
    return home;
}

void StreakRewardHolder::SetRewardImage(BonusDataReward rewardType, bool haveAnim, bool moveOnShow,
                                        engine::Vector3 moveStartPos,
                                        std::function<void()> onComplete) {
    engine::GameObject* previous = currentIcon;
    for (const auto& icon : {goldIcon, undoIcon, bonusTileIcon, goldenTileIcon}) {
        if (!icon) continue;
        // Stops a shrink or pop left from an earlier call, which would otherwise go on changing an
        // icon that is now hidden.
        engine::Tweens::Kill(icon->transform());
        HomeOf(icon);
        icon->SetActive(false);
    }
    engine::GameObject* next = getRewardImage(rewardType);
    // After HideRewardImage the old icon is no longer on screen, so there is nothing to shrink and
    // the new one comes at once.
    if (previous && haveAnim && !hidden) {
        previous->SetActive(true);
        // A pop stopped halfway leaves a partial scale, so the shrink starts from full size.
        previous->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        auto shrink = engine::TransformTweens::Scale(previous->transform(), 0.0f, 0.15f);
        shrink->SetEase(engine::Ease::InQuad);
        engine::Ref<StreakRewardHolder> self(this);
        engine::Ref<engine::GameObject> prev(previous), ref(next);
        shrink->OnComplete([self, prev, ref, haveAnim, moveOnShow, moveStartPos, onComplete] {
            if (prev) prev->SetActive(false);
            if (self)
                self->SetShowNewIcon(ref.get(), haveAnim, moveOnShow, moveStartPos, onComplete);
        });
        return;
    }
    SetShowNewIcon(next, haveAnim, moveOnShow, moveStartPos, std::move(onComplete));
}

void StreakRewardHolder::SetShowNewIcon(engine::GameObject* icon, bool haveAnim, bool moveOnShow,
                                        engine::Vector3 moveStartPos,
                                        std::function<void()> onComplete) {
    hidden = false;
    currentIcon = icon;
    auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    // A type without an icon still completes, so the caller is not left waiting. currentIcon is
    // then null and the next change skips the shrink.
    if (!icon) {
        done();
        return;
    }
    engine::Transform* t = icon->transform();
    auto* rect = icon->GetComponent<engine::ui::RectTransform>();
    const engine::Vector2 home = HomeOf(icon);
    // An interrupted flight may have left the icon away from its place.
    if (rect) rect->set_anchoredPosition(home);
    icon->SetActive(true);
    if (moveOnShow) {
        t->set_localScale({1.0f, 1.0f, 1.0f});
        if (!haveAnim || !rect) {
            done();
            return;
        }
        // The start point in the icon's parent space, where its anchored position lives.
        auto* parent = rect->parentRect();
        // Without a parent rect the point can't be converted, so the flight starts and ends at
        // home.
        const engine::Vector2 local = parent ? parent->WorldToLocal(moveStartPos) : home;
        rect->set_anchoredPosition(local);
        auto fly = AnchoredMove::To(rect, home, 0.5f, engine::Ease::OutQuad);
        // With the 0.5 s flight, onComplete runs about 0.6 s after this point, or 0.75 s after the
        // call when an old icon shrank first.
        fly->SetDelay(0.1f);
        fly->OnComplete(done);
        return;
    }
    if (!haveAnim) {
        t->set_localScale({1.0f, 1.0f, 1.0f});
        done();
        return;
    }
    t->set_localScale({0.0f, 0.0f, 0.0f});
    auto pop = engine::TransformTweens::Scale(t, 1.0f, 0.3f);
    pop->SetEase(engine::Ease::OutQuad);
    pop->OnComplete(done);
}

void StreakRewardHolder::HideRewardImage() {
    // currentIcon is kept; the flag alone tells the next SetRewardImage that it is out of sight.
    SetActive(currentIcon, false);
    hidden = true;
}

}  // namespace Kavro
