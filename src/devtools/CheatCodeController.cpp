// The game's developer commands.
#include "devtools/CheatCodeController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/GamePlayGroup.h"
#include "board/ListLevelConfig.h"
#include "data/PlayerFieldSetter.h"
#include "data/PlayerSecret.h"
#include "devtools/CheatCode.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/GameConfig.h"
#include "framework/ModuleController.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/input/Input.h"
#include "services/ServiceData.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent.h"
#include "ui/GoldGroup.h"
#include "ui/ScreenInGame.h"
#include "util/SaturatingAdd.h"

namespace _KavroModules {

namespace {
using Param = CheatCode::CheatCodeParam;
using Kavro::EventList;

// Returns false when the text is not a 32-bit integer; out then keeps its value and the entry
// shows the parser's reason. The message is replaced on every call, so commands that set their own
// must do so afterwards.
bool ReadInt(Param& p, int32_t& out) {
    std::string error;
    const auto v = ObjectField::Parse(int32_t{0}, p.inputParams.at(0).value, error);
    p.message = error;
    if (v) out = std::get<int32_t>(*v);
    return v.has_value();
}

// Sets player fields through the one setter the driver uses too; its refusal shows in the
// entry and nothing changes.
bool Apply(Param& p, const nlohmann::ordered_json& fields) {
    auto* player = Kavro::Pool::Get<Kavro::PlayerSecret>();
    if (!player) {
        p.message = "the player record is not loaded";
        return false;
    }
    // The setter answers with an error text, empty when the fields were accepted, so the message
    // doubles as the result.
    p.message = Kavro::PlayerFieldSetter::Apply(*player, fields);
    return p.message.empty();
}

// Null when no such screen is available; the commands then change the record and skip the redraw.
Kavro::ScreenInGame* InGame() {
    return Kavro::Pool::Get<Kavro::ScreenInGame>();
}
}  // namespace

bool CheatCodeController::IsActive() {
    return gameObject()->activeSelf();
}

void CheatCodeController::LocateController() {
    Kavro::Controllers::Add<CheatCodeController>(this);
}

// Looked up at each use instead of being stored, and null when there is no menu module, so callers
// test it.
CheatCode* CheatCodeController::Menu() const {
    return Kavro::ModuleController::Module<CheatCode>(Kavro::ModuleController::cheatCode);
}

int CheatCodeController::ShippedLevels() const {
    const Kavro::GameConfig* config = Config();
    const int count =
        config && config->listLevelConfig ? int(config->listLevelConfig->levels.size()) : 0;
    // At least 1 even with no configuration or an empty list. SetLevel depends on this: std::clamp
    // is undefined when its upper bound is below its lower one.
    return std::max(1, count);
}

std::string CheatCodeController::SetLevel(int level) {
    const int shipped = ShippedLevels();
    // With 120 shipped levels, a request for 500 becomes 120 and one for 0 becomes 1; both give a
    // note, while 35 passes unchanged with none.
    const int clamped = std::clamp(level, 1, shipped);
    std::string note;
    if (clamped != level) {
        note =
            "levels go from 1 to " + std::to_string(shipped) + ": set " + std::to_string(clamped);
        engine::Log::Warning("developer menu: level " + std::to_string(level) + " is outside 1.." +
                             std::to_string(shipped) + "; level " + std::to_string(clamped) +
                             " instead");
    }
    auto* player = PlayerData();
    // A refusal takes the place of any clamping note, since no level was set.
    if (!player) return "the player record is not loaded";
    const std::string error =
        Kavro::PlayerFieldSetter::Apply(*player, nlohmann::ordered_json{{"level", clamped}});
    if (!error.empty()) return error;
    // Raised only after the setter has accepted the level, so listeners starting the game find the
    // new one in the record. Asking for the current level still raises it and so restarts that
    // level.
    Kavro::EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    return note;
}

void CheatCodeController::BehaviourStart() {
    CheatCode* menu = Menu();
    // The flag is set only once a menu is found, so a start without one can be repeated, while a
    // second start with one adds neither commands nor listeners twice.
    if (!menu || m_Added) return;
    m_Added = true;
    // 6 is TopRight (2) plus BotLeft (4): only those two corners count for the gesture.
    menu->positionActivate = 6;
    AddGameCommands(*menu);
    // The field editor is added when the menu opens, not here with the commands.
    menu->onCheatCodeOpen.AddListener([this] {
        if (CheatCode* m = Menu()) AddGameFields(*m);
    });
    menu->onCheatCodeStateChange.AddListener(
        [this](CheatCode::ShowCheatCodeState s) { OnStateChange(int(s)); });
}

// Takes an int because the header only forward-declares CheatCode, whose nested enum cannot be
// named there. Hiding the menu sends no event.
void CheatCodeController::OnStateChange(int state) {
    auto* services = Services();
    if (!services) return;
    if (state == int(CheatCode::ShowCheatCodeState::ShowCheatCode))
        services->PushEvent(Kavro::TrackingEvent::UnlockCheat());
    else if (state == int(CheatCode::ShowCheatCodeState::ShowPasswordInput))
        services->PushEvent(Kavro::TrackingEvent::OpenCheat());
}

void CheatCodeController::AddGameCommands(CheatCode& menu) {
    // Both resets call the menu's own methods, so the order of marking, clearing and quitting is
    // kept in one place. The reference is held by actions stored in that same menu.
    menu.AddCheatCodeButton("RESET Player Data!!!!!", [&menu](Param&) { menu.ResetPlayerData(); });
    menu.AddCheatCodeButton("RESET Player Data but same AB test",
                            [&menu](Param&) { menu.ResetPlayerDataWithoutChangeAb(); });
    auto* player = PlayerData();
    menu.AddCheatCodeButtonWithInput("Set Level",
                                     [this](Param& p) {
                                         int32_t level = 0;
                                         if (!ReadInt(p, level)) return;
                                         p.message = SetLevel(level);
                                         // Writes back the level the record really holds: after
                                         // typing 500 with 120 levels the field reads 120, beside
                                         // the note that says why. A refused level puts the old
                                         // one back.
                                         if (auto* record = PlayerData())
                                             p.inputParams[0].value = std::to_string(record->level);
                                     },
                                     {{"", std::to_string(player ? player->level : 1)}});
    menu.AddCheatCodeButton("Set LEVEL_WIN", [](Param&) {
        Kavro::EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
    });
    menu.AddCheatCodeButton("Set LEVEL_LOSE", [](Param&) {
        Kavro::EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
    });
    menu.AddCheatCodeButton("Toggle NoAds", [this](Param& p) {
        auto* services = Services();
        auto* data = Kavro::Pool::Get<Kavro::ServiceData>();
        if (!services || !data) {
            p.message = "no services hub";
            return;
        }
        // The new state is the opposite of isNoAds and is used for the hub, the reward flag and
        // the label alike. SaveData comes last so that it covers both changes.
        const bool on = !data->isNoAds;
        services->ActiveNoAds(on);
        data->isNoAdsReward = on;
        services->SaveData();
        p.buttonText = std::string("NoAds: ") + (on ? "True" : "False");
    });
    menu.AddCheatCodeButtonWithInput(
        "Add Gold",
        [this](Param& p) {
            int32_t amount = 0;
            auto* record = PlayerData();
            // The input is parsed first, so a bad number is reported even when there is no record
            // to change.
            if (!ReadInt(p, amount) || !record) return;
            // The amount is added to the present gold, so 300 with an input of -100 asks for 200.
            // SaturatingAdd stands in for a plain sum because signed overflow is undefined in C++.
            // The counter on screen is refreshed only if the setter agrees.
            if (!Apply(p, {{"gold", Kavro::SaturatingAdd(record->gold, amount)}})) return;
            if (auto* gold = Kavro::Pool::Get<Kavro::GoldGroup>()) gold->UpdateGold();
        },
        {{"", "1000"}});
    menu.AddCheatCodeButtonWithInput(
        "Add Gold Tile Helper",
        [this](Param& p) {
            int32_t amount = 0;
            auto* record = PlayerData();
            if (!ReadInt(p, amount) || !record) return;
            // Adds like the gold command: 3 helpers and an input of 10 ask for 13. A refusal
            // returns before the screen is touched.
            if (!Apply(p, {{"goldTileHelperCount",
                            Kavro::SaturatingAdd(record->goldTileHelperCount, amount)}}))
                return;
            if (auto* screen = InGame()) screen->UpdateHelper();
        },
        {{"", "10"}});
    menu.AddCheatCodeButtonWithInput("Set Streak Count",
                                     [](Param& p) {
                                         int32_t count = 0;
                                         if (!ReadInt(p, count)) return;
                                         // Sets the streak outright instead of adding to it. The
                                         // bar and reward image are redrawn from the same count,
                                         // and only once the record has taken it.
                                         if (!Apply(p, {{"currentStreakCount", count}})) return;
                                         if (auto* screen = InGame()) {
                                             screen->SetupBonusStreakBar(count);
                                             screen->UpdateStreakRewardImage(true);
                                         }
                                     },
                                     {{"", "0"}});
}

void CheatCodeController::AddGameFields(CheatCode& menu) {
    using Kavro::Game;
    // The fields are bound to a function, not to a Game pointer, so the record can be fetched from
    // the pool when a field is used.
    std::function<Game*()> game = [] { return Kavro::Pool::Get<Game>(); };
    menu.AddCheatCodeFromObject(
        "Game",
        {ObjectField::Bind("isDebugReset", game, &Game::isDebugReset),
         ObjectField::Bind("emptyData", game, &Game::emptyData),
         ObjectField::Bind("abVersion", game, &Game::abVersion),
         ObjectField::Bind("timeDelayFullAds", game, &Game::timeDelayFullAds),
         ObjectField::Bind("activeIAP", game, &Game::activeIAP),
         ObjectField::Bind("fastTileClick", game, &Game::fastTileClick)},
        [] { Kavro::EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST); });
}

void CheatCodeController::BehaviourUpdate(float) {
    // The order of these early returns matters: nothing is looked up on mobile, and no key is read
    // until the menu has been unlocked and hidden again.
    if (engine::Application::isMobilePlatform()) return;
    CheatCode* menu = Menu();
    // Testers' shortcut only: before the menu is unlocked the arrows are the player's focus
    // keys, and while it shows they move the caret in its fields.
    if (!menu || !menu->accessGranted() || menu->state() != CheatCode::ShowCheatCodeState::Hide)
        return;
    auto* player = PlayerData();
    if (!player) return;
    int level = player->level;
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) {
        const auto* board = GamePlay();
        // Once the board is won the right arrow does nothing, so it cannot skip ahead from a
        // finished level. Without a board it still steps.
        if (board && board->IsWin()) return;
        // The right arrow is tested first and wins if both go down in one frame. The lower bound
        // of 1 also lifts a record holding a level below 1.
        level = std::max(Kavro::SaturatingAdd(level, 1), 1);
    } else if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) {
        // At level 1 this stays at 1, and SetLevel then starts that level again.
        level = std::max(level - 1, 1);
    } else {
        return;
    }
    // The upper end is left to SetLevel: stepping right from 120 of 120 asks for 121, logs a
    // warning and restarts 120. The returned note is dropped, as no entry is there to show it.
    SetLevel(level);
}

}  // namespace _KavroModules
