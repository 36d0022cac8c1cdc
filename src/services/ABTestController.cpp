// Choosing and applying the A/B test of this start.
#include "services/ABTestController.h"

#include <vector>

#include "data/IDataService.h"
#include "data/PlayerSecret.h"
#include "devtools/CheatCode.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "services/ABTestConfig.h"
#include "services/IAnalyticABTestService.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace Kavro {

// Picks one test at start, builds a new Game settings object and lets the tests' actions change
// it. BehaviourStart chooses the test and ApplyAbTest does the work; the two cheat menu dropdowns
// call ApplyAbTest again for another test or group. The tables filled here tie action names, as
// ABTestConfig derives them, to methods, and a name with no entry is skipped. Listeners hear of
// the result through an event raised at the end.
ABTestController::ABTestController() {
    m_ResultActions = {
        {"ResultAb20240920", [](ABTestController& c) { c.ResultAb20240920(); }},
        {"ResultAb20240906", [](ABTestController& c) { c.ResultAb20240906(); }},
    };
    m_UpdateActions = {
        {"UpdateAb20240920", [](ABTestController& c, int32_t v) { c.UpdateAb20240920(v); }},
        {"UpdateAb20240906", [](ABTestController& c, int32_t v) { c.UpdateAb20240906(v); }},
    };
}

void ABTestController::LocateController() {
    Controllers::Add<ABTestController>(this);
}

bool ABTestController::IsActive() {
    return gameObject()->activeSelf();
}

void ABTestController::OnEventRaise(std::string_view /*gameEvent*/, const EventParam& /*param*/) {}

void ABTestController::UpdateAb20240920(int32_t /*abValue*/) {
    // Changes the Game currently in the pool, so ApplyAbTest must have put the new one there
    // first. The group makes no difference here.
    Kavro::Game* game = Pool::Get<Kavro::Game>();
    game->activeIAP = true;
    game->fastTileClick = true;
}

void ABTestController::BehaviourStart() {
    ServicesController* hub = Controllers::Get<ServicesController>();
    // Without the services no test can be chosen, but ApplyAbTest still runs so that the pool gets
    // a Game with default settings.
    if (!hub || !hub->config || !hub->ABTest()) {
        ApplyAbTest(nullptr);
        return;
    }
    // This local list has to live to the end of the method, since candidate and forcedTest point
    // into it.
    const std::vector<ABTestConfig> list = hub->config->GetListAbTestConfig();
    const std::string forced = hub->DataSecure()->GetString(FORCE_SET_AB_KEY, NO_FORCE_SET);
    const ABTestConfig* candidate = nullptr;
    const ABTestConfig* forcedTest = nullptr;
    for (const ABTestConfig& t : list) {
        // If several tests have a stored value, the last one in the list wins.
        if (hub->ABTest()->HasValue(t.KeyName)) candidate = &t;
        if (t.KeyName == forced) forcedTest = &t;
    }
    // A test forced from the cheat menu beats one with a stored value, but only if it is still in
    // the list.
    if (forcedTest) candidate = forcedTest;
    if (!candidate) {
        engine::Log::Error("No AB Test, Use Latest AB Test");
        // Nothing stored and nothing forced: the last active test is taken and set up before
        // ApplyAbTest asks for its value.
        for (const ABTestConfig& t : list)
            if (t.IsActive) candidate = &t;
        if (candidate) hub->SetUpAbTest(*candidate, true);
    }
    if (_KavroModules::CheatCode* menu = Menu()) {
        std::vector<std::string> names;
        int chosen = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            names.push_back(list[i].KeyName);
            if (candidate && list[i].KeyName == candidate->KeyName) chosen = static_cast<int>(i);
        }
        // Removed before it is added, so running this again does not leave two entries.
        menu->RemoveCheatCodeButtonByName("AB Test Config");
        menu->AddCheatCodeButtonWithDropdown(
            "AB Test Config",
            [self =
                 engine::Ref<ABTestController>(this)](_KavroModules::CheatCode::CheatCodeParam& p) {
                if (self) self->ForceSetAbTest(p.dropdownParam.selected());
            },
            names, chosen);
    }
    ApplyAbTest(candidate ? hub->ABTest()->GetConfig(candidate->KeyName) : nullptr);
}

_KavroModules::CheatCode* ABTestController::Menu() {
    return ModuleController::Module<_KavroModules::CheatCode>(ModuleController::cheatCode);
}

void ABTestController::ForceSetAbTest(const std::string& keyName) {
    ServicesController* hub = Controllers::Get<ServicesController>();
    if (!hub || !hub->ABTest()) return;
    // Storing the name makes the choice last, as BehaviourStart reads it at the next start; the
    // call below applies it at once.
    hub->DataSecure()->SetString(FORCE_SET_AB_KEY, keyName);
    ApplyAbTest(hub->ABTest()->GetConfig(keyName));
}

void ABTestController::ApplyAbTest(const ABTestConfig* abConfig) {
    // Each application starts from a new Game, so settings made by a previously applied test do
    // not linger. It goes into the pool before the checks below, which means readers find one even
    // when no test applies.
    auto game = std::make_shared<Kavro::Game>();
    game->timeDelayFullAds = 30;
    Pool::Set<Kavro::Game>(game);
    ServicesController* hub = Controllers::Get<ServicesController>();
    if (!abConfig || !hub || !hub->ABTest()) {
        engine::Log::Error("ApplyAbTest found no AB test");
        return;
    }
    const std::vector<ABTestConfig> list = hub->config->GetListAbTestConfig();
    const int32_t abValue = hub->ABTest()->GetValue(abConfig->KeyName, 0);
    const ABTestDate current = abConfig->GetAbTestDate(abValue);
    const ABTestConfig* active = nullptr;
    for (const ABTestConfig& t : list)
        if (t.IsActive) active = &t;
    // The user is recorded under the applied group unless another test is the active one. If
    // AB_20240906 is applied while AB_20240920 is active, the label is the full version of
    // AB_20240920's group 0.
    std::string label = current.FullVersion();
    if (active && active->KeyName != abConfig->KeyName)
        label = active->GetAbTestDate(0).FullVersion();
    Pool::Get<PlayerSecret>()->AddUserVersion(engine::Application::version(), label, false);

    m_RanActions.clear();
    for (const ABTestConfig& t : list) {
        // Only strictly older tests contribute their outcome. With AB_20240920 applied,
        // ResultAb20240906 runs but ResultAb20240920 does not. They run in list order, not by
        // date, so a later entry can overwrite an earlier one.
        if (t.Date() >= current.date) continue;
        const auto it = m_ResultActions.find(t.GetResultAbTestAction());
        if (it == m_ResultActions.end()) continue;
        it->second(*this);
        m_RanActions.push_back(it->first);
    }
    // The applied test's own action comes after the older results, so its settings win. It
    // receives the group's index, whereas abVersion below holds the number from the group's name.
    const auto update = m_UpdateActions.find(abConfig->GetUpdateAbTestAction());
    if (update != m_UpdateActions.end()) {
        update->second(*this, abValue);
        m_RanActions.push_back(update->first);
    }
    Pool::Get<Kavro::Game>()->abVersion = current.version;
    if (_KavroModules::CheatCode* menu = Menu()) {
        menu->RemoveCheatCodeButtonByName("AB Test Version");
        // The callback keeps a copy of the name and looks the config up again when used, so it
        // does not depend on abConfig staying valid.
        const std::string key = abConfig->KeyName;
        menu->AddCheatCodeButtonWithDropdown(
            "AB Test Version",
            [self = engine::Ref<ABTestController>(this),
             key](_KavroModules::CheatCode::CheatCodeParam& p) {
                ServicesController* services = Controllers::Get<ServicesController>();
                if (!self || !services || !services->ABTest()) return;
                // The dropdown lists the groups in order, so the chosen position is the group
                // index to store. Applying again then rebuilds Game for that group.
                services->DataNormal()->SetInt(key, p.dropdownParam.value);
                self->ApplyAbTest(services->ABTest()->GetConfig(key));
            },
            abConfig->ListEventsAB, abValue);
    }
    m_Applied = abConfig->KeyName;
    engine::Log::Info("AB test applied: " + current.FullVersion());
    // Raised last, when Game, the version and m_Applied are all set for listeners to read.
    EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST, EventParam());
}

}  // namespace Kavro
