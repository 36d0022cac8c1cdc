// The chest panel's rules: which chest skin a list of rewards gets, what each reward slot
// says, and the claim that pays every reward once. Its animation and look come with the
// screens work.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "meta/Reward.h"
#include "platform/time/Routine.h"

namespace Kavro {

class ClaimBonusRewardPanel : public _BaseBehaviour {
public:
    // One slot per reward type, indexed by the type.
    struct Slot {
        bool haveData = false;
        std::string valueReward;
    };
    std::array<Slot, 4> listRewardUI{};
    std::vector<Reward> listDataReward;
    std::function<void()> actionClose;
    bool canClaim = false;
    bool showAimChest = true;
    std::string chestSkin;

    void SetupRewardPanel(std::vector<Reward> rewards, std::function<void()> close, bool showChest);
    // Shows the panel and fills the slots; the claim opens once the reveal is over (at once
    // without the chest).
    void ShowingRewardPanel(const std::string& skinChest);
    void OnClaimReward();
    static std::string ChestSkinFor(size_t rewardCount);

private:
    engine::Routine OpenClaimAfterReveal();
};

}  // namespace Kavro
