// The game's commands in the developer menu: level, win and loss, no-ads, gold, helpers and
// streak, the field editor over the per-run game record, the analytics of opening and
// unlocking the menu, and the arrow keys that step the level on desktops (once the menu has
// been unlocked in this run, so that a player's arrow keys keep moving the focus).
#pragma once

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace _KavroModules {

class CheatCode;

class CheatCodeController : public Kavro::_BaseBehaviour,
                            public Kavro::IController,
                            public Kavro::IEventStart,
                            public Kavro::IEventUpdate {
public:
    bool IsActive() override;
    void LocateController() override;
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;

    // The levels a tester may jump to: the shipped ones (1 when none is loaded).
    int ShippedLevels() const;
    // Sets the level (clamped to the shipped ones, the entry saying so) and starts it.
    // The empty string when it was set as asked, else what was changed or refused.
    std::string SetLevel(int level);

private:
    CheatCode* Menu() const;
    void AddGameCommands(CheatCode& menu);
    void AddGameFields(CheatCode& menu);
    void OnStateChange(int state);
    bool m_Added = false;
};

}  // namespace _KavroModules
