// Chooses, at every start, the A/B test this player's app version applies, records it in the
// player record and runs the test's game-side actions, found by name: the "update" action of
// the applied test with its group, and the "result" action of every older test.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace _KavroModules {
class CheatCode;
}

namespace Kavro {

struct ABTestConfig;

class ABTestController : public _BaseBehaviour,
                         public IController,
                         public IEventListener,
                         public IEventAwake,
                         public IEventStart {
public:
    static constexpr const char* SEMI_OVERRIDE_KEY = "Override.";
    // The secure store's test name chosen by a tester; absent means this text.
    static constexpr const char* FORCE_SET_AB_KEY = "ForceSetAB";
    static constexpr const char* NO_FORCE_SET = "No Force Set";

    ABTestController();

    void LocateController() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    bool IsActive() override;
    void BehaviourAwake() override {}
    void BehaviourStart() override;

    // Puts a fresh game record in the pool, records the version label, runs the actions and
    // raises "GamePlay.APPLY_AB_TEST". Null: logged, and only the fresh record is made.
    void ApplyAbTest(const ABTestConfig* abConfig);
    // A tester's choice (the developer menu): kept in the secure store and applied at once.
    void ForceSetAbTest(const std::string& keyName);

    void ResultAb20240920() {}
    void UpdateAb20240920(int32_t abValue);
    void ResultAb20240906() {}
    void UpdateAb20240906(int32_t /*abValue*/) {}

    // The name of the test applied last, empty before the first; the actions that apply ran,
    // in order (the developer menu shows them).
    const std::string& appliedTest() const { return m_Applied; }
    const std::vector<std::string>& ranActions() const { return m_RanActions; }

private:
    static _KavroModules::CheatCode* Menu();
    // The action methods by name, the way a test's data refers to them.
    std::map<std::string, std::function<void(ABTestController&)>> m_ResultActions;
    std::map<std::string, std::function<void(ABTestController&, int32_t)>> m_UpdateActions;
    std::string m_Applied;
    std::vector<std::string> m_RanActions;
};

}  // namespace Kavro
