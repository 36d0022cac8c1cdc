// The little skeletal animations of the screens: the win banner's glow, a streak slot
// filling, and the burst over the streak reward.
#pragma once

#include "platform/anim/SkeletonData.h"

namespace scene {

class UiSkeletons {
public:
    // "start" (a glow swelling behind the banner) and "end" (it fading away).
    static engine::SkeletonDataAsset WinBanner();
    // "Streak_Stack": a gold flash as a slot fills.
    static engine::SkeletonDataAsset StreakStack();
    // "Streak_Reward": a ring bursting out of the reward icon.
    static engine::SkeletonDataAsset StreakReward();
    // "animation": the chest's lid flies open; skins "Chest_5" to "Chest_9" colour the chest.
    static engine::SkeletonDataAsset Chest();
    // The mascot of the home screen and the lucky wheel, a round little domino fan holding a
    // tile: "1-Vevo_Idle" (a breathing, blinking loop), "4-Vevo_Idle_3" (a hop with a wave,
    // when tapped), "2-Vevo_Spin" (a jump with both arms up, as the wheel starts) and
    // "3-Vevo_After_Spin" (a bouncing loop while it turns).
    static engine::SkeletonDataAsset Mascot();
};

}  // namespace scene
