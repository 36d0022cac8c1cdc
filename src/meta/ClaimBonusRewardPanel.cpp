// Chest skins, slot texts and the one-time payout.
#include "meta/ClaimBonusRewardPanel.h"

#include "data/PlayerSecret.h"
#include "ui/ConfettiGroup.h"

namespace Kavro {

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

void ClaimBonusRewardPanel::SetupRewardPanel(std::vector<Reward> rewards,
                                             std::function<void()> close, bool showChest) {
    listDataReward = std::move(rewards);
    actionClose = std::move(close);
    showAimChest = showChest;
}

void ClaimBonusRewardPanel::ShowingRewardPanel(const std::string& skinChest) {
    chestSkin = skinChest.empty() ? ChestSkinFor(listDataReward.size()) : skinChest;
    SetActive(true);
    for (Slot& s : listRewardUI) s = Slot{};
    for (const Reward& r : listDataReward) {
        const int index = static_cast<int>(r.typeReward);
        if (index < 0 || index >= static_cast<int>(listRewardUI.size())) continue;  // no slot
        listRewardUI[index].haveData = true;
        listRewardUI[index].valueReward = "x" + std::to_string(r.rewardAmount);
    }
    canClaim = false;
    StopAllRoutines();
    StartRoutine(OpenClaimAfterReveal());
}

engine::Routine ClaimBonusRewardPanel::OpenClaimAfterReveal() {
    // The chest opens for 2 s before the reveal; the glow then grows for 0.5 s and the claim
    // button comes 0.5 s after it.
    if (showAimChest) co_await engine::Wait::Seconds(2.0);
    co_await engine::Wait::Seconds(1.0);
    canClaim = true;
}

void ClaimBonusRewardPanel::OnClaimReward() {
    if (!canClaim) return;
    canClaim = false;
    if (PlayerSecret* player = PlayerData())
        for (const Reward& r : listDataReward) r.PayTo(*player);
    SetActive(false);
    if (actionClose) actionClose();
    if (auto* confetti = Pool::Get<ConfettiGroup>()) confetti->StopConfetti();
}

}  // namespace Kavro
