// Reading the game's records for the driver.
#include "app/GameReport.h"

#include "app/BoardReport.h"

#include <nlohmann/json.hpp>

#include "board/BoardKeyboard.h"
#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "board/StuckWatch.h"
#include "data/DataController.h"
#include "data/IDataService.h"
#include "data/PlayerSecret.h"
#include "framework/Pool.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "services/AnalyticEventMock.h"
#include "services/ServicesController.h"
#include "tutorial/ScreenTutorial.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHand.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenUI.h"
#include "ui/SoundController.h"
#include "ui/StuckHint.h"

namespace app {

using json = nlohmann::ordered_json;

namespace {

// Inactive objects are searched too, so a disabled controller is still found. The result can be
// null, and both callers, SavedPlayer and Analytics, test it before use.
Kavro::ServicesController* Services(const engine::Scene& scene) {
    return scene.FindObjectOfType<Kavro::ServicesController>(/*includeInactive=*/true);
}

// The player record as the secure store holds it; null before the first save.
json SavedPlayer(const engine::Scene& scene) {
    auto* services = Services(scene);
    // A scene without the controller and a controller without a store end the same way: the record
    // is reported as null.
    Kavro::IDataService* store = services ? services->DataSecure() : nullptr;
    if (!store) return nullptr;
    const std::string text = store->GetString(Kavro::DataController::PLAYER_DATA_KEY, "");
    // Empty text stops here, because the parser would discard it and the report would then show an
    // empty string instead of null.
    if (text.empty()) return nullptr;
    // With exceptions off, text that is not JSON yields a discarded value. The raw text is then
    // reported as a JSON string, so the driver still sees what is stored.
    json saved = json::parse(text, nullptr, /*allow_exceptions=*/false);
    return saved.is_discarded() ? json(text) : saved;
}

// What the tutorial shows: its pending waits, the overlay parts and board hands that are on,
// and where each hand's fingertip is (top-left reference points, as taps take them).
json Tutorial(const engine::Scene& scene) {
    // All three lists exist from the start, so a scene without a tutorial answers with empty lists
    // rather than missing keys.
    json j = {{"waits", json::array()}, {"showing", json::array()}, {"hands", json::array()}};
    if (const auto* controller =
            scene.FindObjectOfType<Kavro::TutorialController>(/*includeInactive=*/true))
        for (const auto& [name, wait] : controller->m_DictYieldWait) j["waits"].push_back(name);
    // The overlay is looked up even when inactive, and its own state is tested next. Once it is
    // active in the hierarchy, activeSelf is enough to tell whether a direct child is on.
    const auto* overlay = scene.FindObjectOfType<Kavro::ScreenTutorial>(/*includeInactive=*/true);
    if (overlay && overlay->gameObject()->activeInHierarchy())
        for (const auto& child : overlay->transform()->children())
            if (child->activeSelf()) j["showing"].push_back(child->name());
    for (const auto* hand :
         scene.FindObjectsOfType<Kavro::TutorialHand>(/*includeInactive=*/false)) {
        // TargetPoint fills p and says whether there is a point to report; a hand without one is
        // left out of the list.
        engine::Vector2 p;
        if (!hand->TargetPoint(p)) continue;
        // The hand's y is flipped against the reference height: a y of 0 goes out as
        // kReferenceHeight, and a y equal to the height goes out as 0.
        j["hands"].push_back({{"name", hand->gameObject()->name()},
                              {"x", p.x},
                              {"y", float(engine::Screen::kReferenceHeight) - p.y}});
    }
    return j;
}

// Where the keyboard focus shows: the button under the ring, or the board tile (or "deck")
// under the board's ring.
json Keyboard() {
    json j = {{"button", nullptr}, {"board", nullptr}};
    // A button can hold the focus while the ring is hidden, so the name is given only when the
    // ring is visible too.
    if (engine::ui::KeyboardFocus::ringVisible())
        if (const engine::ui::Button* b = engine::ui::KeyboardFocus::focused())
            j["button"] = b->gameObject()->name();
    // No board in the pool, or a board without a BoardKeyboard, leaves "board" null.
    const auto* board = Kavro::Pool::Peek<Kavro::GamePlayGroup>();
    const auto* keys = board ? board->GetComponent<Kavro::BoardKeyboard>() : nullptr;
    // The deck is reported only when RingTile gives a tile as well; ringOnDeck then decides
    // between "deck" and that tile's own name.
    if (const Kavro::Domino* tile = keys ? keys->RingTile() : nullptr)
        j["board"] = keys->ringOnDeck() ? std::string("deck") : tile->gameObject()->name();
    return j;
}

// The stuck check: whether a verdict is to come, the last one taken in (null before any), and
// whether the in-game screen says the board can no longer be cleared.
json Stuck() {
    json j = {{"checking", false}, {"verdict", nullptr}, {"hint", false}};
    const auto* board = Kavro::Pool::Peek<Kavro::GamePlayGroup>();
    const auto* watch = board ? board->GetComponent<Kavro::StuckWatch>() : nullptr;
    if (watch) {
        j["checking"] = watch->Checking();
        // Until a first verdict has been counted, lastVerdict is not read and "verdict" stays
        // null.
        if (watch->verdicts() > 0) {
            // The verdict's numeric value picks the name, so this order has to follow the enum:
            // value 1 is reported as "stuck". A new enumerator needs a name here, or the index
            // runs past the array.
            static constexpr const char* kNames[] = {"clearable", "stuck", "unknown"};
            j["verdict"] = kNames[static_cast<int>(watch->lastVerdict())];
        }
    }
    // The hint belongs to the in-game screen, not to the board, so it is read even when there is
    // no StuckWatch.
    const auto* screen = Kavro::Pool::Peek<Kavro::ScreenInGame>();
    if (const Kavro::StuckHint* hint = screen ? screen->stuckHint.get() : nullptr)
        j["hint"] = hint->showing();
    return j;
}

}  // namespace

json GameReport::State(const engine::Scene& scene) {
    json j;
    const auto* player = Kavro::Pool::Peek<Kavro::PlayerSecret>();
    // Without a player record these keys are absent, not null, so a reader has to test for them.
    if (player) {
        j["level"] = player->level;
        j["gold"] = player->gold;
        j["helpers"] = {{"undo", player->undoHelperCount},
                        {"addTile", player->addTileHelperCount},
                        {"goldTile", player->goldTileHelperCount}};
        j["streak"] = player->currentStreakCount;
    }
    // Hidden screens are visited too, since focus and showing are separate flags. If several
    // screens claim the focus, the last one visited is reported.
    json showing = json::array();
    json focus = nullptr;
    for (const auto* screen : scene.FindObjectsOfType<Kavro::ScreenUI>(/*includeInactive=*/true)) {
        if (screen->IsShow) showing.push_back(screen->gameObject()->name());
        if (screen->IsFocus) focus = screen->gameObject()->name();
    }
    j["focus"] = focus;
    j["screens"] = showing;
    j["keyboard"] = Keyboard();
    j["stuck"] = Stuck();
    // AddTo works on j itself instead of returning a value. The ordered JSON type keeps insertion
    // order, so the place of this call decides where keys it adds come out.
    BoardReport::AddTo(scene, j);
    j["tutorial"] = Tutorial(scene);
    // Two separate times: the engine's running game time, and the wall clock that GameStep can set
    // or advance.
    j["time"] = {{"gameSeconds", engine::Time::timeAsDouble()},
                 {"clock", engine::Clock::Now().ToIsoString()}};
    j["saved"] = SavedPlayer(scene);
    return j;
}

bool GameReport::ScreensAnimating(const engine::Scene& scene) {
    // A routine on a hidden screen does not count as busy; one showing screen with a routine is
    // enough to answer true.
    for (const auto* screen : scene.FindObjectsOfType<Kavro::ScreenUI>(/*includeInactive=*/true))
        if (screen->IsShow && screen->HasRoutines()) return true;
    return false;
}

json GameReport::Analytics(const engine::Scene& scene) {
    json events = json::array();
    const auto* services = Services(scene);
    const Kavro::AnalyticEventMock* sink = services ? services->LoggingSink() : nullptr;
    if (sink) {
        for (const auto& e : sink->loggedEvents()) {
            // The parameters are turned into text and parsed back, so they go out as nested JSON
            // and not as an escaped string.
            events.push_back({{"name", e.eventName},
                              {"value", e.value},
                              {"params", json::parse(e.param.ToJson(), nullptr, false)}});
        }
    }
    return {{"events", events}};
}

json GameReport::Sounds(const engine::Scene& scene) {
    json plays = json::array();
    // Stays 0 when the scene has no SoundController, so the answer has the same two keys either
    // way.
    int64_t dropped = 0;
    if (const auto* sound = scene.FindObjectOfType<Kavro::SoundController>(true)) {
        for (const Kavro::SoundPlay& p : sound->playLog())
            plays.push_back({{"id", p.id},
                             {"kind", p.music ? "music" : "sound"},
                             {"frame", p.frame},
                             {"muted", p.muted}});
        dropped = sound->droppedPlays();
    }
    return {{"sounds", plays}, {"dropped", dropped}};
}

}  // namespace app
