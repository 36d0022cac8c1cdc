// The developer menu's own commands: log viewer, readout, log switch, time scale, resets, ad
// and attribution switches, event counters, ad revenue, and the two that end the process or
// raise a failure on purpose (these only when the gate granted the menu).
#include <cstdlib>
#include <stdexcept>

#include "ads/ApplovinModule.h"
#include "data/IDataService.h"
#include "devtools/CheatCode.h"
#include "devtools/LogReporter.h"
#include "devtools/ShowFPS.h"
#include "framework/Controllers.h"
#include "framework/Game.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "services/AdjustAnalyticModule.h"
#include "services/EventCountModule.h"
#include "services/ServicesController.h"

namespace _KavroModules {

namespace {
// Callers test the result for null and then isInitAwake before they use the hub, because a hub
// that exists may still be waiting for the consent answer.
Kavro::ServicesController* Services() {
    return Kavro::Controllers::Get<Kavro::ServicesController>();
}

// A preference switch between 0 and 1, shown in its entry's text.
void FlipPreference(CheatCode::CheatCodeParam& p, const char* key, const std::string& format) {
    // Anything but a stored 1 counts as off: a missing key reads as 0, so the first press stores 1
    // and the next one 0.
    const int next = engine::PlayerPrefs::GetInt(key, 0) == 1 ? 0 : 1;
    engine::PlayerPrefs::SetInt(key, next);
    engine::PlayerPrefs::Save();
    // The whole text is replaced, not just the digit, so format must be the same prefix the entry
    // was created with. A lookup by the earlier text no longer matches after this.
    p.buttonText = format + std::to_string(next);
}

// Parses the entry's first input; the int32_t{0} argument picks the type that std::get needs
// below. The message is overwritten on every call, so an old complaint gives way to this press's
// result. On failure out keeps its value and the caller must stop. The entry needs at least one
// input, or at(0) throws.
bool ParseInt(CheatCode::CheatCodeParam& p, int32_t& out) {
    std::string error;
    const auto v = ObjectField::Parse(int32_t{0}, p.inputParams.at(0).value, error);
    p.message = error;
    if (!v) return false;
    out = std::get<int32_t>(*v);
    return true;
}

// Same contract as ParseInt, with 0.0f selecting the float alternative.
bool ParseFloat(CheatCode::CheatCodeParam& p, float& out) {
    std::string error;
    const auto v = ObjectField::Parse(0.0f, p.inputParams.at(0).value, error);
    p.message = error;
    if (!v) return false;
    out = std::get<float>(*v);
    return true;
}

// Both resets call this before they touch storage or quit, so that code running on the way out
// already finds the flag set. Without a game record there is nothing to mark.
void MarkDebugReset() {
    if (auto* game = Kavro::Pool::Peek<Kavro::Game>()) game->isDebugReset = true;
}
}  // namespace

// Labels and default inputs are read once, here. The actions run later, so they look up components
// and the services hub again at each press instead of keeping pointers from this moment.
void CheatCode::AddBuiltInCommands() {
    AddCheatCodeButton("Show Reporter", [this](CheatCodeParam&) {
        if (auto* reporter = GetComponent<LogReporter>()) reporter->Show();
        // The menu closes even when the scene has no log viewer.
        SetCheatCodeState(ShowCheatCodeState::Hide);
    });
    // Used only for the first label. Without a readout the entry starts as "Show FPS" and a press
    // explains why nothing happens.
    auto* fps = GetComponent<ShowFPS>();
    AddCheatCodeButton(fps && fps->shown() ? "Hide FPS" : "Show FPS", [this](CheatCodeParam& p) {
        auto* readout = GetComponent<ShowFPS>();
        if (!readout) {
            p.message = "no frame-time readout in this scene";
            return;
        }
        readout->set_shown(!readout->shown());
        p.buttonText = readout->shown() ? "Hide FPS" : "Show FPS";
    });
    AddCheatCodeButton("Toggle Debug Log", [](CheatCodeParam& p) {
        // Holds the state after the press: a filter other than Log means full logging is off now,
        // so this press turns it on. The filter, the stored 1 or 0 and the label all follow this
        // one flag and so agree.
        const bool full = engine::Log::filterLogType() != engine::LogType::Log;
        engine::Log::set_filterLogType(full ? engine::LogType::Log : engine::LogType::Warning);
        engine::PlayerPrefs::SetInt(Kavro::ModuleController::LOG_ENABLED_KEY, full ? 1 : 0);
        engine::PlayerPrefs::Save();
        p.buttonText = std::string("Debug Log: ") + (full ? "enabled" : "disabled");
    });
    AddCheatCodeButtonWithInput("Time Scale",
                                [](CheatCodeParam& p) {
                                    float scale = 0;
                                    if (!ParseFloat(p, scale)) return;
                                    // Both ends are allowed: 0 and 100 are set, while 150 leaves
                                    // the current scale alone and shows the message.
                                    if (scale < 0 || scale > 100) {
                                        p.message = "the time scale goes from 0 to 100";
                                        return;
                                    }
                                    engine::Time::set_timeScale(scale);
                                },
                                {{"", "2"}});
    AddCheatCodeButton("RESET Player Data!!!!!", [this](CheatCodeParam&) { ResetPlayerData(); });
    AddCheatCodeButton("RESET Player Data but same AB test",
                       [this](CheatCodeParam&) { ResetPlayerDataWithoutChangeAb(); });
    const std::string verbose = "Applovin Verbose Log: ";
    AddCheatCodeButton(verbose + std::to_string(engine::PlayerPrefs::GetInt(
                                     Kavro::ApplovinModule::APPLOVIN_VERBOSE_LOGGING, 0)),
                       [verbose](CheatCodeParam& p) {
                           FlipPreference(p, Kavro::ApplovinModule::APPLOVIN_VERBOSE_LOGGING,
                                          verbose);
                       });
    // Each pair gives a button text and an event name; the name is appended to COUNT_PREFIX to
    // form the preference key.
    for (const auto& [text, event] :
         {std::pair<const char*, const char*>{"Set count inter ad", "show_full_ad"},
          {"Set count reward ad", "show_reward_ad"}}) {
        const std::string key = std::string(Kavro::EventCountModule::COUNT_PREFIX) + event;
        // The action captures the key by value because the local string ends with this loop pass
        // while the action stays in the menu.
        AddCheatCodeButtonWithInput(text,
                                    [key](CheatCodeParam& p) {
                                        int32_t count = 0;
                                        if (!ParseInt(p, count)) return;
                                        // Replaces the count rather than adding to it: typing 5
                                        // over a stored 12 leaves 5.
                                        engine::PlayerPrefs::SetInt(key, count);
                                        engine::PlayerPrefs::Save();
                                    },
                                    {{"", std::to_string(engine::PlayerPrefs::GetInt(key, 0))}});
    }
    AddCheatCodeButton("Applovin MAX Mediation Debugger", [this](CheatCodeParam& p) {
        if (!engine::sdk::MediationSdk::IsInitialized()) {
            p.message = "the ad SDK has not started yet";
            return;
        }
        // Removes the refusal that a press before the SDK's start may have left in the entry.
        p.message.clear();
        m_ShowMediationDebugger = true;
    });
    const std::string sandbox = "Adjust Sandbox: ";
    AddCheatCodeButton(sandbox + std::to_string(engine::PlayerPrefs::GetInt(
                                     Kavro::AdjustAnalyticModule::ADJUST_SANDBOX, 0)),
                       [sandbox](CheatCodeParam& p) {
                           FlipPreference(p, Kavro::AdjustAnalyticModule::ADJUST_SANDBOX, sandbox);
                       });
    // Its value is filled in when the menu opens: the services hub must not start before the
    // player has answered the consent screen.
    AddCheatCodeButtonWithInput("Set Rev all ad",
                                [](CheatCodeParam& p) {
                                    float value = 0;
                                    if (!ParseFloat(p, value)) return;
                                    // Before the consent answer the hub has not started,
                                    // and must not be started from here.
                                    if (auto* hub = Services(); hub && hub->isInitAwake) {
                                        hub->SetRevAllAd(value);
                                    } else {
                                        p.message = "the services have not started yet";
                                    }
                                },
                                {{"", "0"}});

    // Testing crash and error reporting. They act only behind the gate: a menu opened any
    // other way (a tool, a test) cannot end the process by a stray press.
    AddCheatCodeButtonWithDropdown(
        "Force Crash!!!!!",
        [this](CheatCodeParam& p) {
            // Tested before anything is logged or ended, so a refused press leaves only its
            // message.
            if (!m_HaveInputPassword) {
                p.message = "only when the menu was unlocked";
                return;
            }
            // Has to come before the two calls below, since neither returns; it records which way
            // of ending was chosen.
            engine::Log::Error("developer menu: forced crash (" + p.dropdownParam.selected() + ")");
            // Index 0 is "Abort" and ends the process directly. Any other index reaches
            // std::terminate, which goes through the installed terminate handler first.
            if (p.dropdownParam.value == 0) std::abort();
            std::terminate();
        },
        {"Abort", "Terminate"}, 0);
    AddCheatCodeButtonWithDropdown(
        "Create Exception!!!!!",
        [this](CheatCodeParam& p) {
            if (!m_HaveInputPassword) {
                p.message = "only when the menu was unlocked";
                return;
            }
            // The cast relies on the option list below keeping the order of
            // CheatCodeExceptionType: choosing "OutOfRange" gives index 1 and throws
            // std::out_of_range. An index outside 0 to 2 matches no case and does nothing.
            switch (CheatCodeExceptionType(p.dropdownParam.value)) {
                case CheatCodeExceptionType::Exception:
                    throw std::runtime_error("developer menu: exception on purpose");
                case CheatCodeExceptionType::OutOfRange:
                    throw std::out_of_range("developer menu: index out of range on purpose");
                case CheatCodeExceptionType::Null:
                    throw std::logic_error("developer menu: null reference on purpose");
            }
        },
        {"Exception", "OutOfRange", "Null"}, 0);
}

// Finds the entry by its exact text, so renaming the command means changing it here too. Until the
// hub has started, the input keeps what it held.
void CheatCode::RefreshBuiltInValues() {
    if (CheatCodeParam* revenue = GetCheatCodeParam("Set Rev all ad"))
        if (auto* hub = Services(); hub && hub->isInitAwake)
            revenue->inputParams.at(0).value = ObjectField::Format(hub->GetRevAllAd());
}

void CheatCode::ResetPlayerData() {
    MarkDebugReset();
    // Wipes the A/B assignment along with the rest if it is kept in the preferences; the other
    // reset leaves this store alone.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    engine::Log::Warning("developer menu: every preference deleted; quitting");
    engine::Application::Quit();
}

void CheatCode::ResetPlayerDataWithoutChangeAb() {
    auto* hub = Services();
    // The secure store belongs to the services hub, which waits for the consent answer.
    if (!hub || !hub->isInitAwake) {
        engine::Log::Warning("developer menu: the services have not started; nothing reset");
        return;
    }
    MarkDebugReset();
    // The record is emptied rather than its key deleted, and no other key of the secure store is
    // written. Save has to follow before the quit.
    hub->DataSecure()->SetString("PlayerData", "");
    hub->DataSecure()->Save();
    engine::Log::Warning("developer menu: the player record cleared; quitting");
    engine::Application::Quit();
}

}  // namespace _KavroModules
