// The game flow: where the player lands at start-up, the start of each level, the helpers
// spent, the end of a level as won or lost with the level number advanced on a win, and the
// level progress reported to analytics.
#pragma once

#include <string_view>
#include <vector>

#include "data/Helper.h"
#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace Kavro {

class GameController : public _BaseBehaviour,
                       public IController,
                       public IEventAwake,
                       public IEventStart,
                       public IEventListener {
public:
    std::vector<int> m_ListLevelAdjust;
    std::vector<int> m_ListLevelFirstTimeAdjust;
    std::vector<int> ListEventInterAdjust;

    void LocateController() override;
    bool IsActive() override;
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    void OnNewGame();
    void OnGameOver();
    void PushPlayLevelEvent();
    // Whether level L reports "play_level_" + L by the power-of-ten rule alone.
    static bool IsPowerOfTenLevel(int level);

private:
    void UndoHelper();
    void GoldTileHelper();
    void AddTileHelper();
    void RefreshHelpers();
    void PushNamed(const std::string& name);
    void PushUsedHelper(HelperKind kind);
};

}  // namespace Kavro
