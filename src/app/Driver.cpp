// The driver's commands and their answers.
#include "app/Driver.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/BoardReport.h"
#include "app/CheatReport.h"
#include "app/ClockSetting.h"
#include "app/GameReport.h"
#include "app/GameStep.h"
#include "app/UiReport.h"
#include "board/GamePlayGroup.h"
#include "data/PlayerFieldSetter.h"
#include "data/PlayerSecret.h"
#include "devtools/CheatCode.h"
#include "devtools/LogReporter.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/BusySignals.h"
#include "platform/app/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/sdk/DesktopStore.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "ui/ScreenHome.h"

namespace app {

using json = nlohmann::ordered_json;

namespace {

// A command that cannot be carried out; its message is the answer's "error".
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Commands are flat; ids and arguments nest a little at most. Deeper text is refused while it
// is read, before anything copies or writes it (both recurse once per level).
constexpr int kMaxNesting = 16;
// Ids come back as sent: text, or whole numbers that every JSON reader holds exactly.
constexpr int64_t kMaxSafeId = (int64_t{1} << 53) - 1;

// The parser calls the lambda as it enters and leaves values, so the exception stops the parse at
// the first value that is too deep. Returning true keeps the value.
json ParseCommand(std::string_view line) {
    return json::parse(line, [](int depth, json::parse_event_t, json&) {
        if (depth > kMaxNesting)
            throw CommandError("the command nests deeper than " + std::to_string(kMaxNesting) +
                               " levels");
        return true;
    });
}

// Signed and unsigned numbers are compared separately: a huge unsigned value read as int64_t could
// turn negative and slip under the upper limit. Fractions are refused, even 1.0.
json CheckedId(const json& id) {
    const bool safeNumber =
        id.is_number_integer() &&
        (id.is_number_unsigned() ? id.get<uint64_t>() <= static_cast<uint64_t>(kMaxSafeId)
                                 : id.get<int64_t>() >= -kMaxSafeId);
    if (!id.is_string() && !safeNumber)
        throw CommandError("\"id\" must be a string or a whole number from -" +
                           std::to_string(kMaxSafeId) + " to " + std::to_string(kMaxSafeId));
    return id;
}

// The indent of -1 keeps the answer on one line, which Run needs, as it writes one answer per
// line. Invalid UTF-8, for example from a file path or a log message, is replaced instead of
// making dump throw.
std::string Dump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The reference points into `cmd` and is good only as long as `cmd` lives. A key that is present
// with the value null is returned like any other, and the typed readers below then refuse it.
const json& Field(const json& cmd, const char* key) {
    const auto it = cmd.find(key);
    if (it == cmd.end()) throw CommandError(std::string("missing \"") + key + "\"");
    return *it;
}

// Takes whole numbers and fractions alike. The result is finite, so callers can round it and
// compare it with their limits.
double Number(const json& cmd, const char* key) {
    const json& v = Field(cmd, key);
    if (!v.is_number() || !std::isfinite(v.get<double>()))
        throw CommandError(std::string("\"") + key + "\" must be a number");
    return v.get<double>();
}

// Accepts JSON integers only, so 3 passes and 3.0 does not. An unsigned value too large for
// int64_t, such as 18446744073709551615, reads as -1 and fails the lower bound.
int64_t Count(const json& cmd, const char* key, int64_t max) {
    const json& v = Field(cmd, key);
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > max)
        throw CommandError(std::string("\"") + key + "\" must be a whole number from 0 to " +
                           std::to_string(max));
    return v.get<int64_t>();
}

bool Flag(const json& cmd, const char* key) {
    const json& v = Field(cmd, key);
    if (!v.is_boolean()) throw CommandError(std::string("\"") + key + "\" must be true or false");
    return v.get<bool>();
}

std::string Text(const json& cmd, const char* key) {
    const json& v = Field(cmd, key);
    if (!v.is_string()) throw CommandError(std::string("\"") + key + "\" must be a string");
    return v.get<std::string>();
}

// A top-left based point of the reference screen to the engine's bottom-left based one.
engine::Vector2 ReferencePoint(const json& cmd) {
    const double x = Number(cmd, "x");
    const double y = Number(cmd, "y");
    // The edges count as on the screen. Indexing the const `cmd` in the message is allowed because
    // Number has already shown that both keys exist; on a const object a missing key would be
    // undefined behaviour.
    if (x < 0 || x > engine::Screen::width() || y < 0 || y > engine::Screen::height())
        throw CommandError("the point (" + Dump(cmd["x"]) + ", " + Dump(cmd["y"]) +
                           ") is off the " + std::to_string(engine::Screen::width()) + "x" +
                           std::to_string(engine::Screen::height()) + " screen");
    // Only y is flipped: on a screen 1080 high, y = 100 from the top becomes 980 from the bottom.
    return {static_cast<float>(x), static_cast<float>(engine::Screen::height() - y)};
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

// One static function per command. A handler returns the fields that Handle merges into the
// answer, or throws CommandError to have its message sent instead. Being nested, the struct may
// use the driver's private members.
struct Driver::Commands {
    using Handler = json (*)(Driver&, const json&);

    static json Frames(Driver& d, const json& cmd) {
        // Step stops early when the game asks to quit, so fewer than `n` frames may run; the
        // "frame" field of the answer tells how far it got.
        d.Step(Count(cmd, "n", kMaxFrames));
        return json::object();
    }

    static json Wait(Driver& d, const json& cmd) {
        const double seconds = Number(cmd, "seconds");
        // Game time passes in whole frames, so the duration is rounded to the nearest one; a very
        // short wait can come out as no frame at all.
        const double frames = std::round(seconds / GameStep::kFrameSeconds);
        // The limit is tested on the double, before the cast below, since converting a value too
        // large for int64_t would be undefined.
        if (seconds < 0 || frames > kMaxFrames)
            throw CommandError("\"seconds\" must be from 0 to " + std::to_string(kMaxFrames / 60) +
                               " (game time)");
        d.Step(static_cast<int64_t>(frames));
        return json::object();
    }

    static json Settle(Driver& d, const json&) {
        // Busy is checked before stepping, so a game already at rest answers 0 and runs no frame.
        // Otherwise it goes on frame by frame until nothing is busy or the game wants to quit.
        for (int frames = 0;; ++frames) {
            const auto busy = engine::BusySignals::Busy();
            if (busy.empty() || engine::Application::quitRequested()) return {{"frames", frames}};
            // Reached only when the game is still busy after kSettleFrames steps; the message
            // names the signals that held it up.
            if (frames == kSettleFrames)
                throw CommandError("still busy after 30 s of game time: " + Join(busy));
            d.Step(1);
        }
    }

    // Like a click: the press in one frame, the release in the next. `p` is bottom-left based.
    static json Click(Driver& d, engine::Vector2 p) {
        // The press and the release need a frame each, or the game would never see the button held
        // down. If the press makes the game quit, the second Step runs nothing.
        engine::Input::FeedPointerButton(0, true, p);
        d.Step(1);
        engine::Input::FeedPointerButton(0, false, p);
        d.Step(1);
        // Flips y back, so the answer uses the same top-left coordinates that `tap` takes.
        return {{"x", p.x}, {"y", float(engine::Screen::height()) - p.y}};
    }

    static json Tap(Driver& d, const json& cmd) {
        // The point is validated before any input is fed, so a refused tap runs no frame.
        Click(d, ReferencePoint(cmd));
        return json::object();
    }

    static json TapTile(Driver& d, const json& cmd) {
        const std::string name = Text(cmd, "tile");
        const Kavro::GamePlayGroup* board = BoardReport::Board(d.m_Scene);
        // No board and no such tile end in the same error, as the null board passes through as a
        // null tile.
        const Kavro::Domino* tile = board ? BoardReport::FindTile(*board, name) : nullptr;
        if (!tile) throw CommandError("no tile \"" + name + "\" on the board");
        engine::Vector2 p;
        // `p` has a meaning only when TapPoint returns true. A covered tile can exist on the board
        // and still be refused here.
        if (!BoardReport::TapPoint(*board, *tile, p))
            throw CommandError("no part of tile \"" + name + "\" can be tapped");
        return Click(d, p);
    }

    static json TapDeck(Driver& d, const json&) {
        const Kavro::GamePlayGroup* board = BoardReport::Board(d.m_Scene);
        // The empty check has to come before front(), which is undefined on an empty container.
        // The front domino stands for the whole deck.
        if (!board || board->deckDomino.empty()) throw CommandError("the deck is empty");
        engine::Vector2 p;
        if (!BoardReport::TapPoint(*board, *board->deckDomino.front(), p))
            throw CommandError("the deck cannot be tapped");
        return Click(d, p);
    }

    // Shared by `press`, `hold` and `ui`. The reference should not be kept across a Step, as a
    // frame may destroy the object; the callers take their point from it first.
    static engine::GameObject& UiObject(Driver& d, const json& cmd) {
        const std::string path = Text(cmd, "path");
        engine::GameObject* go = UiReport::Find(d.m_Scene, path);
        if (!go) throw CommandError("no object at \"" + path + "\"");
        return *go;
    }

    static json Press(Driver& d, const json& cmd) {
        engine::GameObject& go = UiObject(d, cmd);
        engine::Vector2 p;
        std::string error;
        // Unlike the tile commands, the reason for a refusal comes from PressPoint itself and is
        // passed on unchanged.
        if (!UiReport::PressPoint(go, p, error)) throw CommandError(error);
        return Click(d, p);
    }

    // A press held at the centre of a UI object for some seconds of game time, then released.
    static json Hold(Driver& d, const json& cmd) {
        engine::GameObject& go = UiObject(d, cmd);
        const double seconds = Number(cmd, "seconds");
        const double frames = std::round(seconds / GameStep::kFrameSeconds);
        // Same bounds as in `wait`. This check and the one for the press point come before the
        // button goes down, so a refused hold does not leave it pressed.
        if (seconds < 0 || frames > kMaxFrames)
            throw CommandError("\"seconds\" must be from 0 to " + std::to_string(kMaxFrames / 60) +
                               " (game time)");
        engine::Vector2 p;
        std::string error;
        if (!UiReport::PressPoint(go, p, error)) throw CommandError(error);
        engine::Input::FeedPointerButton(0, true, p);
        // At least one frame passes before the release, so a hold of 0 seconds acts like a click.
        d.Step(std::max<int64_t>(1, static_cast<int64_t>(frames)));
        engine::Input::FeedPointerButton(0, false, p);
        d.Step(1);
        return {{"x", p.x}, {"y", float(engine::Screen::height()) - p.y}};
    }

    // This and `ui_tree` only read the scene and run no frame, so they show it as the last command
    // left it.
    static json Ui(Driver& d, const json& cmd) { return UiReport::Describe(UiObject(d, cmd)); }

    static json UiTree(Driver& d, const json&) { return UiReport::Tree(d.m_Scene); }

    static json Key(Driver& d, const json& cmd) {
        const std::string name = Text(cmd, "key");
        const engine::KeyCode key = engine::KeyCodeFromName(name.c_str());
        // KeyCode::None doubles as the "no such name" result, so it cannot be pressed itself.
        if (key == engine::KeyCode::None) throw CommandError("unknown key \"" + name + "\"");
        // Down for one frame and up in the next, for the same reason as in Click.
        engine::Input::FeedKey(key, true);
        d.Step(1);
        engine::Input::FeedKey(key, false);
        d.Step(1);
        return json::object();
    }

    static json Clock(Driver&, const json& cmd) {
        const bool set = cmd.contains("set");
        // True when both keys are given and when neither is, so a single comparison enforces
        // exactly one of them.
        if (set == cmd.contains("advance"))
            throw CommandError("give either \"set\" or \"advance\"");
        if (set) {
            const std::string text = Text(cmd, "set");
            const auto setting = ClockSetting::Parse(text);
            if (!setting)
                throw CommandError(
                    "\"set\" must be a local time such as 2026-01-05T23:59:30, not \"" + text +
                    "\"");
            // No frame runs in either branch: the game sees the new time from the next frame on,
            // while the answer already shows it.
            GameStep::SetClock(*setting);
        } else {
            const double seconds = Number(cmd, "advance");
            if (!engine::Clock::IsFixed())
                throw CommandError(
                    "\"advance\" moves a fixed clock: start with --clock, or \"set\" it first");
            if (!GameStep::AdvanceClock(seconds))
                throw CommandError(
                    "\"advance\" would take the clock outside the years 1 to 9999; it stays at " +
                    engine::Clock::Now().ToIsoString());
        }
        return {{"now", engine::Clock::Now().ToIsoString()}};
    }

    static json Pause(Driver& d, const json& cmd) {
        const bool pause = Flag(cmd, "value");
        // No frame runs here either; the effect on later frames is up to the commands that follow.
        GameStep::Pause(d.m_Scene, pause);
        return {{"paused", pause}};
    }

    static json Quit(Driver& d, const json&) {
        // QuitStep marks the driver as finished, so this answer carries "quit": true and Run's
        // loop ends after it.
        d.QuitStep();
        return json::object();
    }

    static json State(Driver& d, const json&) { return GameReport::State(d.m_Scene); }

    static json Analytics(Driver& d, const json&) { return GameReport::Analytics(d.m_Scene); }

    static json Player(Driver& d, const json& cmd) {
        // Peek only looks, so asking too early gives an error here.
        auto* player = Kavro::Pool::Peek<Kavro::PlayerSecret>();
        if (!player) throw CommandError("the player record is not loaded yet");
        // An empty string means success. On an error the command ends before the frame below.
        const std::string error = Kavro::PlayerFieldSetter::Apply(*player, Field(cmd, "set"));
        if (!error.empty()) throw CommandError(error);
        // A showing home screen shows the new values at once; every other screen at its next
        // showing. The frame writes the save.
        if (auto* home = Kavro::Pool::Peek<Kavro::ScreenHome>(); home && home->IsShow)
            home->SetupUIHome();
        d.Step(1);
        json record;
        // Written after the frame, so the answer shows the record as the game left it, including
        // what the frame itself changed.
        Kavro::WriteJson(record, *player);
        return {{"player", record}};
    }

    static json Sounds(Driver& d, const json&) { return GameReport::Sounds(d.m_Scene); }

    // The reminders the desktop service holds and those it has shown, with their fire times.
    static json Notifications(Driver&, const json&) {
        using engine::sdk::LocalNotifications;
        auto list = [](const std::vector<engine::sdk::LocalNotification>& from) {
            json out = json::array();
            for (const auto& n : from)
                out.push_back({{"title", n.title},
                               {"text", n.text},
                               {"fireTimeUtc", n.fireTimeUtc.ToIsoString()}});
            return out;
        };
        // Read without running a frame. A reminder whose time has come since the last frame may
        // still be listed as scheduled.
        return {{"scheduled", list(LocalNotifications::scheduled())},
                {"shown", list(LocalNotifications::shown())},
                {"permissionRequests", LocalNotifications::permissionRequests()}};
    }

    // The ad SDK stand-in: "set" changes its settings (members of assets/MediationSdk.json),
    // "close" presses the shown ad's close button; the answer is what is on screen.
    static json Ads(Driver& d, const json& cmd) {
        using engine::sdk::MediationSdk;
        if (const auto it = cmd.find("set"); it != cmd.end()) {
            if (!it->is_object()) throw CommandError("\"set\" must be an object");
            // The changes go into a copy that is handed back only after the loop. An unknown or
            // mistyped key throws first, so a bad "set" changes nothing, not even the keys before
            // it.
            engine::sdk::MediationSettings s = MediationSdk::settings();
            for (const auto& [key, value] : it->items()) {
                auto number = [&](double& out) {
                    if (!value.is_number()) throw CommandError("\"" + key + "\" must be a number");
                    out = value.get<double>();
                };
                // For the counts and switches the type is part of the condition, so a wrong type
                // falls through to the last branch and gets its error. The other settings report a
                // wrong type through `number`.
                if (key == "initSeconds")
                    number(s.initSeconds);
                else if (key == "loadSeconds")
                    number(s.loadSeconds);
                else if (key == "fillRate")
                    number(s.fillRate);
                else if (key == "interstitialSeconds")
                    number(s.interstitialSeconds);
                else if (key == "rewardedSeconds")
                    number(s.rewardedSeconds);
                else if (key == "revenueInterstitial")
                    number(s.revenueInterstitial);
                else if (key == "revenueRewarded")
                    number(s.revenueRewarded);
                else if (key == "revenueBanner")
                    number(s.revenueBanner);
                else if (key == "failNextLoads" && value.is_number_integer())
                    s.failNextLoads = value.get<int>();
                else if (key == "failNextShows" && value.is_number_integer())
                    s.failNextShows = value.get<int>();
                else if (key == "network" && value.is_boolean())
                    s.network = value.get<bool>();
                else if (key == "silentLoads" && value.is_boolean())
                    s.silentLoads = value.get<bool>();
                else
                    throw CommandError("unknown or mistyped ad setting \"" + key + "\"");
            }
            MediationSdk::set_settings(s);
        }
        // Runs after "set", so one command can change the settings and then close the ad.
        if (cmd.value("close", false)) {
            if (!MediationSdk::CanClose())
                throw CommandError("no ad that can be closed is showing");
            MediationSdk::Close();
            d.Step(2);
        }
        // Taken after the close and its frames, so an ad that has just gone is no longer reported.
        const MediationSdk::Showing& sh = MediationSdk::showing();
        // Stays null unless an ad is active. The time left is held at 0 or above: an ad of 5
        // seconds that has run for 5.2 reports 0, not -0.2.
        json showing = nullptr;
        if (sh.active)
            showing = {{"format",
                        sh.format == MediationSdk::Format::Rewarded ? "rewarded" : "interstitial"},
                       {"secondsLeft", std::max(0.0, sh.duration - sh.elapsed)},
                       {"canClose", MediationSdk::CanClose()},
                       {"rewarded", sh.rewarded}};
        // Read again rather than reused, so "fillRate" shows what the SDK now holds, including a
        // "set" from this same command.
        const engine::sdk::MediationSettings& s = MediationSdk::settings();
        return {{"showing", showing},
                {"banner", MediationSdk::IsBannerVisible()},
                {"initialized", MediationSdk::IsInitialized()},
                {"impressions", MediationSdk::impressions()},
                {"fillRate", s.fillRate}};
    }

    // {"cmd":"store","next":["fail","cancel","pending","twice","succeed"]} scripts the next
    // purchases; the answer lists the transactions the store still holds for the game.
    static json Store(Driver&, const json& cmd) {
        using engine::sdk::StoreOutcome;
        if (cmd.contains("next")) {
            static const std::map<std::string, StoreOutcome, std::less<>> names = {
                {"succeed", StoreOutcome::Succeed},
                {"fail", StoreOutcome::Fail},
                {"cancel", StoreOutcome::Cancel},
                {"pending", StoreOutcome::Pending},
                {"twice", StoreOutcome::Twice}};
            if (!cmd["next"].is_array()) throw CommandError("\"next\" must be a list of outcomes");
            // The list is built in full before the store gets it, so one unknown outcome leaves
            // the store's script as it was.
            std::vector<StoreOutcome> outcomes;
            for (const json& o : cmd["next"]) {
                // An element that is not a string is treated as a name that was not found, so both
                // mistakes end in the same error.
                auto it = o.is_string() ? names.find(o.get<std::string>()) : names.end();
                if (it == names.end())
                    throw CommandError("unknown store outcome " + o.dump() +
                                       " (succeed, fail, cancel, pending, twice)");
                outcomes.push_back(it->second);
            }
            engine::sdk::DesktopStore::SetNextOutcomes(std::move(outcomes));
        }
        // Without "next" the command is a plain query. It runs no frame in either case.
        json pending = json::array();
        for (const auto& tx : engine::sdk::DesktopStore::PendingTransactions())
            pending.push_back({{"transactionId", tx.transactionId}, {"productId", tx.productId}});
        return {{"pending", pending}};
    }

    static json Screenshot(Driver& d, const json& cmd) {
        const std::string path = Text(cmd, "path");
        // The function that takes the picture is supplied from outside and may be unset; calling
        // an empty one would throw a less helpful error.
        if (!d.m_Screenshotter) throw CommandError("this build cannot take screenshots");
        std::string error;
        if (!d.m_Screenshotter(path, error)) throw CommandError(error);
        return {{"path", path}};
    }

    // Text typed on the keyboard, into whatever field has the focus.
    static json Type(Driver& d, const json& cmd) {
        engine::Input::FeedText(Text(cmd, "text"));
        // The text is only queued by FeedText; this frame gives the focused field the chance to
        // read it.
        d.Step(1);
        return json::object();
    }

    // The developer menu: "open" (true: the menu without the gate, false: hidden), "search",
    // "password" (typed on the password screen), "input" with "value" (and "index") sets an
    // entry's field, "press" taps an entry's button after scrolling it into view. The answer
    // is what the menu shows after one more frame.
    static json Cheat(Driver& d, const json& cmd) {
        using _KavroModules::CheatCode;
        CheatCode* menu = CheatReport::Menu();
        if (!menu) throw CommandError("no developer menu in this scene");
        // The parts are applied in a fixed order, whatever their order in the JSON: open, search,
        // password, input, press. One command can thus open the menu, fill a field and press its
        // button. What was applied before a refused part stays applied.
        if (cmd.contains("open"))
            menu->SetCheatCodeState(Flag(cmd, "open") ? CheatCode::ShowCheatCodeState::ShowCheatCode
                                                      : CheatCode::ShowCheatCodeState::Hide);
        if (cmd.contains("search")) menu->searchText() = Text(cmd, "search");
        if (cmd.contains("password")) {
            // Typed text has a field to go to only on this screen, so the command must be sent
            // while it shows, not together with "open", which skips it.
            if (menu->state() != CheatCode::ShowCheatCodeState::ShowPasswordInput)
                throw CommandError("the password screen is not showing");
            menu->passwordText() = Text(cmd, "password");
        }
        // Shared by "input" and "press". It looks through the menu's own list, so an entry hidden
        // by the search is still found; "press" then fails later because nothing was drawn.
        auto entry = [&](const char* key) -> CheatCode::CheatCodeParam& {
            const std::string text = Text(cmd, key);
            CheatCode::CheatCodeParam* p = menu->GetCheatCodeParam(text);
            if (!p) throw CommandError("no menu entry \"" + text + "\"");
            return *p;
        };
        if (cmd.contains("input")) {
            CheatCode::CheatCodeParam& p = entry("input");
            // Without "index" the first field is meant. Count keeps the number from being
            // negative, and the next check holds it to the fields the entry really has, so an
            // entry without fields refuses even 0.
            const int64_t index = cmd.contains("index") ? Count(cmd, "index", 64) : 0;
            if (size_t(index) >= p.inputParams.size())
                throw CommandError("\"" + p.buttonText + "\" has " +
                                   std::to_string(p.inputParams.size()) + " input(s)");
            p.inputParams[size_t(index)].value = Text(cmd, "value");
        }
        if (cmd.contains("press")) {
            CheatCode::CheatCodeParam& p = entry("press");
            // A copy, so that the lookup and the messages below do not depend on `p` while frames
            // run.
            const std::string text = p.buttonText;
            if (menu->state() != CheatCode::ShowCheatCodeState::ShowCheatCode)
                throw CommandError("the menu is not open");
            menu->ScrollTo(text);
            // The scroll takes effect in the frame after it is asked for.
            d.Step(2);
            // Read only after the two frames, since the rectangle must come from a draw at the new
            // scroll position; an earlier one would send the click to the old place.
            const engine::Rect r = CheatReport::EntryButton(*menu, text);
            if (r.width <= 0)
                throw CommandError("\"" + text + "\" is not on screen (does the search hide it?)");
            // Clicks the centre, turned from top-left to bottom-left coordinates. With a button at
            // x 100, y 200, 80 wide and 40 high on a screen 1080 high, the point is (140, 860).
            Click(d, {r.x + r.width / 2, float(engine::Screen::height()) - (r.y + r.height / 2)});
        }
        // Lets the menu draw once more, so the rectangles and texts in the answer reflect the
        // changes made above.
        d.Step(1);
        return CheatReport::Describe(*menu);
    }

    // The log viewer: "show", "filter", "kinds" ({"Log":false,...}), "select" (a line index),
    // "copy" (the picked line to the clipboard), "limit" (lines in the answer, default 100).
    static json Log(Driver& d, const json& cmd) {
        _KavroModules::LogReporter* viewer = CheatReport::Viewer();
        if (!viewer) throw CommandError("no log viewer in this scene");
        if (cmd.contains("show")) Flag(cmd, "show") ? viewer->Show() : viewer->Hide();
        if (cmd.contains("filter")) viewer->filterText() = Text(cmd, "filter");
        // Kinds that are not named keep their setting, so {"Log": false} hides the plain lines and
        // leaves warnings and errors alone.
        if (const auto it = cmd.find("kinds"); it != cmd.end()) {
            if (!it->is_object()) throw CommandError("\"kinds\" must be an object");
            const char* names[] = {"Log", "Warning", "Error"};
            for (const auto& [key, value] : it->items()) {
                // The name's position is used as the index into kindsShown(), so this order must
                // match it; k == 3 means the name was not found.
                size_t k = 0;
                while (k < 3 && key != names[k]) ++k;
                if (k == 3 || !value.is_boolean())
                    throw CommandError(
                        "\"kinds\" takes Log, Warning and Error, each true or false");
                viewer->kindsShown()[k] = value.get<bool>();
            }
        }
        if (cmd.contains("select")) viewer->Select(size_t(Count(cmd, "select", 1'000'000)));
        // "select" was handled just before, so both fit in one command. CopySelected runs only
        // when "copy" is true; with false nothing is copied and no error arises.
        if (cmd.contains("copy") && Flag(cmd, "copy") && !viewer->CopySelected())
            throw CommandError("no line is picked (\"select\" one first)");
        const size_t limit = cmd.contains("limit") ? size_t(Count(cmd, "limit", 100'000)) : 100;
        // The frame comes before the report, so lines logged during it are included.
        d.Step(1);
        return CheatReport::DescribeLog(*viewer, limit);
    }

    // A new command needs a handler above and a row here. The table is built on first use and then
    // shared by later calls.
    static const std::map<std::string, Handler, std::less<>>& Table() {
        static const std::map<std::string, Handler, std::less<>> table = {
            // clang-format off
            {"frames", Frames}, {"wait", Wait}, {"settle", Settle},
            {"tap", Tap}, {"tap_tile", TapTile}, {"tap_deck", TapDeck},
            {"press", Press}, {"hold", Hold}, {"key", Key},
            {"ui", Ui}, {"ui_tree", UiTree},
            {"clock", Clock}, {"pause", Pause}, {"quit", Quit},
            {"state", State}, {"analytics", Analytics}, {"player", Player}, {"sounds", Sounds},
            {"ads", Ads}, {"notifications", Notifications},
            {"screenshot", Screenshot}, {"store", Store},
            {"type", Type}, {"cheat", Cheat}, {"log", Log},
            // clang-format on
        };
        return table;
    }
};

// Each signal pairs a name with a test for "still busy". The lambdas hold `scene` by reference, so
// the scene must outlive them.
Driver::Driver(engine::Scene& scene) : m_Scene(scene) {
    // Before the first frame nothing has had a chance to start, so a game that has not begun
    // counts as busy rather than at rest.
    m_Signals.emplace_back("starting", [] { return engine::Time::frameCount() == 0; });
    // Tweens that loop forever are left out: they never end, so a single one would keep this
    // signal busy for good.
    m_Signals.emplace_back("tweens", [] {
        return engine::TweenManager::Any([](const engine::Tween& t) {
            return t.IsPlaying() && t.Loops() != engine::Tween::INFINITE_LOOPS;
        });
    });
    m_Signals.emplace_back("board opening", [&scene] { return BoardReport::Opening(scene); });
    m_Signals.emplace_back("board routines", [&scene] { return BoardReport::Animating(scene); });
    m_Signals.emplace_back("screen routines",
                           [&scene] { return GameReport::ScreensAnimating(scene); });
}

void Driver::Step(int64_t frames) {
    // The quit request is tested before each frame, so no ordinary frame follows the one in which
    // the game asked to quit.
    for (int64_t i = 0; i < frames && !engine::Application::quitRequested(); ++i)
        GameStep::Frame(m_Scene, GameStep::kFrameSeconds);
}

// Can be reached from the `quit` command, from Handle and from the end of Run, but the game's quit
// step must run once. The flag is set before the call, so a nested call returns at once.
void Driver::QuitStep() {
    if (m_Finished) return;
    m_Finished = true;
    GameStep::Quit(m_Scene);
}

// Turns one line into one answer. Errors from commands become answers with "ok": false, so a bad
// command does not end the session. A blank line gives an empty string, which Run takes as
// "nothing to send".
std::string Driver::Handle(std::string_view line) {
    // getline leaves the "\r" of a CRLF line ending in place, so it is removed here.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) return {};

    json answer;
    json id;
    try {
        const json cmd = ParseCommand(line);
        if (!cmd.is_object())
            throw CommandError("a command is a JSON object such as {\"cmd\":\"frames\",\"n\":1}");
        // The id is taken before the other checks, so that their errors carry it too and the
        // sender can match them. A null id counts as none, and a line that does not parse is
        // answered without one.
        if (const auto it = cmd.find("id"); it != cmd.end() && !it->is_null()) id = CheckedId(*it);
        // Reached when the caller goes on after the quit step: such commands are answered with an
        // error and never touch the scene.
        if (m_Finished) throw CommandError("the game has quit");
        const std::string name = Text(cmd, "cmd");
        const auto& table = Commands::Table();
        const auto handler = table.find(name);
        if (handler == table.end()) throw CommandError("unknown command \"" + name + "\"");
        const json result = handler->second(*this, cmd);
        // Filled only after the handler has returned, so a failed command leaves no half-built
        // answer. The update puts the handler's fields behind "ok".
        answer = {{"ok", true}};
        answer.update(result);
    } catch (const json::parse_error& e) {
        // Has to stand before the general handler, which would also catch a parse error, as
        // json::parse_error derives from std::exception.
        answer = {{"ok", false}, {"error", std::string("malformed JSON: ") + e.what()}};
    } catch (const std::exception& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    }
    // The game can ask to quit during a command, for example through a tapped button. The quit
    // step then runs at once, so that this same answer can report "quit".
    if (!m_Finished && engine::Application::quitRequested()) QuitStep();
    // Added to successes and failures alike, after the command's frames have run, so a caller can
    // follow the frame count throughout.
    answer["frame"] = engine::Time::frameCount();
    if (m_Finished) answer["quit"] = true;
    if (!id.is_null()) answer["id"] = id;
    return Dump(answer);
}

int Driver::Run(std::istream& in, std::FILE* out) {
    std::string line;
    // The flag is tested first: after a quit, another getline could block while waiting for input
    // that never comes.
    while (!m_Finished && std::getline(in, line)) {
        const std::string answer = Handle(line);
        if (answer.empty()) continue;
        std::fputs(answer.c_str(), out);
        std::fputc('\n', out);
        // A caller that waits for each answer before sending the next command would hang if the
        // text stayed in the buffer.
        std::fflush(out);
    }
    // Covers input that ends without a `quit` command; if the quit step has already run, this does
    // nothing.
    QuitStep();
    return 0;
}

}  // namespace app
