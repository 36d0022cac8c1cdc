// Chest skins, slot texts and the one-time payout.
#include "meta/ClaimBonusRewardPanel.h"

#include "anim/SpineAnimOT.h"
#include "data/PlayerSecret.h"
#include "platform/core/GameObject.h"
#include "platform/time/Wait.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AnchoredMove.h"
#include "ui/ConfettiGroup.h"
#include "ui/SoundController.h"

namespace Kavro {

// Runs one showing of a reward chest from setup to payout. SetupRewardPanel stores the rewards and
// callbacks, then ShowingRewardPanel reads them to fill the slots and starts OpenClaimAfterReveal,
// so setup has to come first. LayOutSlots chooses the targets that RevealSlots later animates
// towards. The canClaim flag ties the ends together: it stays false through the reveal, and
// OnClaimReward clears it again before paying. The chest skin follows the number of rewards unless
// the caller names one.
std::string ClaimBonusRewardPanel::ChestSkinFor(size_t count) {
    switch (count) {
        case 2:
            return "Chest_6";
        case 3:
            return "Chest_7";
        case 4:
            return "Chest_8";
        case 5:
            return "Chest_9";
        default:
            return "Chest_5";
    }
}

engine::Vector2 ClaimBonusRewardPanel::PositionGroupsRewardDataPanel::GetRectTransformByIndex(
    int index) const {
    // Positions count from 1, matching the pre-incremented counter in LayOutSlots; 1 itself is
    // served by the default case.
    switch (index) {
        case 2:
            return Pos2;
        case 3:
            return Pos3;
        case 4:
            return Pos4;
        default:
            return Pos1;
    }
}

void ClaimBonusRewardPanel::Awake() {
    if (!tapToClaim) return;
    engine::Ref<ClaimBonusRewardPanel> self(this);
    // Clearing the listeners first keeps a repeated Awake from stacking a second claim call on the
    // same button.
    tapToClaim->onClick.RemoveAllListeners();
    tapToClaim->onClick.AddListener([self] {
        if (self) self->OnClaimReward();
    });
}

void ClaimBonusRewardPanel::LayOutSlots(int usedCount) {
    const PositionGroupsRewardDataPanel* groups[] = {&groupsOne, &groupsTwo, &groupsThree,
                                                     &groupsFour};
    if (usedCount < 1 || usedCount > 4) return;  // other counts keep the targets they had
    // The group is picked by how many slots are filled, and k counts filled slots alone. With
    // types 0, 2 and 3 in use, usedCount is 3, so groupsThree gives them Pos1, Pos2 and Pos3 with
    // no gap for type 1.
    const PositionGroupsRewardDataPanel& group = *groups[usedCount - 1];
    int k = 0;
    for (Slot& slot : listRewardUI)
        if (slot.haveData) slot.targetAnchorPos = group.GetRectTransformByIndex(++k);
}

void ClaimBonusRewardPanel::RevealSlots() {
    engine::Vector2 from;
    if (chestAnim)
        if (auto* rect = chestAnim->GetComponent<engine::ui::RectTransform>())
            from = rect->anchoredPosition();
    int k = 0;
    for (Slot& slot : listRewardUI) {
        if (!slot.haveData || !slot.root) continue;
        // Only revealed slots advance k, so the stagger has no holes: the first starts at 0 s, the
        // third at 0.14 s.
        const float delay = 0.07f * static_cast<float>(k++);
        engine::Transform* t = slot.root->transform();
        auto* rect = slot.root->GetComponent<engine::ui::RectTransform>();
        if (rect) rect->set_anchoredPosition(from);
        t->set_localScale({0.0f, 0.0f, 0.0f});
        auto grow = engine::TransformTweens::Scale(t, 1.0f, 0.3f);
        grow->SetEase(engine::Ease::OutBack);
        auto sequence = engine::Tweens::Sequence();
        sequence->SetTarget(t);
        sequence->Insert(delay, grow);
        // The punch waits for the 0.3 s growth to end, since both drive the scale. For a fourth
        // slot, delay is 0.21 s, the punch starts at 0.51 s and ends at 0.91 s, inside the 1 s
        // wait before the claim opens.
        sequence->Insert(delay + 0.3f,
                         engine::TransformTweens::PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.4f));
        if (rect)
            sequence->Insert(
                delay, AnchoredMove::To(rect, slot.targetAnchorPos, 0.5f, engine::Ease::OutQuint));
    }
    if (Aura) {
        Aura->SetActive(true);
        Aura->transform()->set_localScale({0.0f, 0.0f, 0.0f});
        engine::TransformTweens::Scale(Aura->transform(), 1.0f, 0.5f)
            ->SetEase(engine::Ease::OutBack);
    }
}

void ClaimBonusRewardPanel::SetupRewardPanel(std::vector<Reward> rewards,
                                             std::function<void()> close, bool showChest,
                                             std::function<void()> payout) {
    listDataReward = std::move(rewards);
    actionClose = std::move(close);
    // Assigned on every setup, so a caller that passes no payout also drops the one left by the
    // previous showing.
    payOut = std::move(payout);
    showAimChest = showChest;
}

void ClaimBonusRewardPanel::ShowingRewardPanel(const std::string& skinChest) {
    chestSkin = skinChest.empty() ? ChestSkinFor(listDataReward.size()) : skinChest;
    SetActive(true);
    // Slots keep their state between showings, so the old flags and texts are wiped before the new
    // rewards are written in.
    for (Slot& s : listRewardUI) {
        s.haveData = false;
        s.valueReward.clear();
    }
    for (const Reward& r : listDataReward) {
        const int index = static_cast<int>(r.typeReward);
        if (index < 0 || index >= static_cast<int>(listRewardUI.size())) continue;  // no slot
        listRewardUI[index].haveData = true;
        listRewardUI[index].valueReward = "x" + std::to_string(r.rewardAmount);
    }
    int used = 0;
    for (Slot& slot : listRewardUI) {
        if (slot.text) slot.text->text = slot.valueReward;
        SetActive(slot.root.get(), false);
        // The bool adds 0 or 1, which makes used the number of filled slots rather than of
        // rewards; two rewards of one type fill one slot.
        used += slot.haveData;
    }
    LayOutSlots(used);
    if (tapToClaim) SetActive(tapToClaim.get(), false);
    SetActive(Aura.get(), false);
    if (chestAnim) {
        SetActive(chestAnim.get(), showAimChest);
        if (showAimChest) {
            chestAnim->SetSkin(chestSkin);
            chestAnim->SetAnimation("animation", false);
        }
    }
    // A reveal still running from an earlier showing could otherwise set canClaim in the middle of
    // this one, so the flag is reset and the routines stopped before the new one starts.
    canClaim = false;
    StopAllRoutines();
    StartRoutine(OpenClaimAfterReveal());
}

engine::Routine ClaimBonusRewardPanel::OpenClaimAfterReveal() {
    // The chest opens for 2 s before the reveal; the glow then grows for 0.5 s and the claim
    // button comes 0.5 s after it.
    if (showAimChest) {
        co_await engine::Wait::Seconds(1.5);
        if (auto* sound = SoundController()) sound->PlaySound("Audio.OPEN_CHEST_REWARD");
        co_await engine::Wait::Seconds(0.5);
    }
    for (Slot& slot : listRewardUI)
        if (slot.haveData) SetActive(slot.root.get(), true);
    RevealSlots();
    // This wait runs with or without the chest: the claim opens about 3 s after the showing starts
    // with it (1.5 + 0.5 + 1) and about 1 s without.
    co_await engine::Wait::Seconds(1.0);
    if (tapToClaim) SetActive(tapToClaim.get(), true);
    if (textTapToClaim) {
        engine::Transform* caption = textTapToClaim->transform();
        caption->set_localScale({0.0f, 0.0f, 0.0f});
        engine::TransformTweens::Scale(caption, 1.0f, 0.5f)->SetEase(engine::Ease::OutBack);
    }
    canClaim = true;
}

void ClaimBonusRewardPanel::OnClaimReward() {
    if (!canClaim) return;
    // Cleared before paying, so a second tap, or a call made from within the payout, returns at
    // the check above.
    canClaim = false;
    if (payOut)
        payOut();
    else if (PlayerSecret* player = PlayerData())
        for (const Reward& r : listDataReward) r.PayTo(*player);
    // Hidden before actionClose runs, so anything the callback makes visible is not hidden again
    // afterwards.
    SetActive(false);
    if (actionClose) actionClose();
    if (auto* confetti = Pool::Get<ConfettiGroup>()) confetti->StopConfetti();
}

}  // namespace Kavro
