// The chest panel: which chest skin a list of rewards gets, what each reward slot says, the
// chest opening and the slots flying out to their places, and the claim that pays every
// reward once.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "meta/Reward.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/time/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Kavro {

class SpineAnimOT;

class ClaimBonusRewardPanel : public _BaseBehaviour {
public:
    // One slot per reward type, indexed by the type; `root` and `text` are its look.
    struct Slot {
        bool haveData = false;
        std::string valueReward;
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::ui::Text> text;
        engine::Vector2 targetAnchorPos;
    };
    // Where the slots of a showing of 1 to 4 rewards go.
    struct PositionGroupsRewardDataPanel {
        engine::Vector2 Pos1, Pos2, Pos3, Pos4;
        // 2, 3 and 4 give their position; anything else the first.
        engine::Vector2 GetRectTransformByIndex(int index) const;
    };
    std::array<Slot, 4> listRewardUI{};
    engine::Ref<SpineAnimOT> chestAnim;
    engine::Ref<engine::ui::Button> tapToClaim;
    engine::Ref<engine::ui::Text> textTapToClaim;
    engine::Ref<engine::GameObject> Aura;
    PositionGroupsRewardDataPanel groupsOne, groupsTwo, groupsThree, groupsFour;
    std::vector<Reward> listDataReward;
    std::function<void()> actionClose;
    // Pays at the claim in place of paying `listDataReward`, for a caller that keeps what it
    // owes in the player record and must let go of it in the same change.
    std::function<void()> payOut;
    bool canClaim = false;
    bool showAimChest = true;
    std::string chestSkin;

    void SetupRewardPanel(std::vector<Reward> rewards, std::function<void()> close, bool showChest,
                          std::function<void()> payout = nullptr);
    // Shows the panel and fills the slots; the claim opens once the reveal is over (at once
    // without the chest).
    void ShowingRewardPanel(const std::string& skinChest);
    void OnClaimReward();
    // Binds the claim button.
    void Awake() override;
    static std::string ChestSkinFor(size_t rewardCount);

private:
    engine::Routine OpenClaimAfterReveal();
    void LayOutSlots(int usedCount);
    void RevealSlots();
};

}  // namespace Kavro
