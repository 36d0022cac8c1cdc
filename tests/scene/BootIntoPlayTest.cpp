// Whatever a player saved, the next start shows a screen that has the focus and a button that
// a tap reaches: early and late levels, the last shipped one and past it, and record fields at
// values the game never writes itself.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/UiReport.h"
#include "data/DataController.h"
#include "data/JsonDotNetModule.h"
#include "data/PlayerSecret.h"
#include "data/SecurePlayerPrefsModule.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "scene/GameScene.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "ui/ScreenUI.h"

namespace {

using Kavro::PlayerSecret;

// The saved cases share one process, so each of them has to start and end with empty registries,
// or it would find the player record of the case before in the pool.
void ResetStatics() {
    Kavro::ModuleController::ResetStatics();
    Kavro::EventController::ResetStatics();
    Kavro::Controllers::Clear();
    Kavro::Pool::ClearAll();
    engine::TweenManager::Clear();
}

// Counted from the shipped asset instead of written here as a number, so the cases for the last
// level and the one past it move along when levels are added.
int ShippedLevels() {
    std::ifstream in(std::string(DOMINO_ASSETS_DIR) + "/ListLevelConfig.json");
    const auto j = nlohmann::json::parse(in);
    return static_cast<int>(j["listLevelConfig"].size());
}

struct SavedCase {
    const char* name;
    int level;  // 0: the last shipped level; -1: one past it
    int streak;
    int album;
    int tileDrawAlbum;
};

class BootIntoPlayTest : public testing_support::SceneTest,
                         public testing::WithParamInterface<SavedCase> {
protected:
    // Storage and seed are set here, but the scene is not loaded: the test first has to write its
    // save into this preferences file.
    BootIntoPlayTest() {
        ResetStatics();
        engine::Application::set_persistentDataPath(folder.str());
        engine::PlayerPrefs::UseFile(folder / engine::PlayerPrefs::kFileName);
        engine::Random::InitState(7);
    }
    ~BootIntoPlayTest() override {
        ResetStatics();
        engine::PlayerPrefs::UseFile("");
    }

    // Stores the record as a previous run would have left it.
    static void Save(const PlayerSecret& record) {
        // Writes through the game's own modules and key, so the record is stored in the form the
        // next start reads. The secure module works through the JSON one, which therefore has to
        // be declared first and outlive it.
        Kavro::JsonDotNetModule json;
        Kavro::SecurePlayerPrefsModule secure(json);
        secure.SetObject(Kavro::DataController::PLAYER_DATA_KEY, record);
        secure.Save();
    }

    // The focused screen's name and the path of a button a tap presses, once both exist.
    struct Playable {
        // An empty string in either field means that nothing was found yet.
        std::string focus;
        std::string button;
    };
    // Takes one look at the current frame. A screen counts when it is both shown and focused; for
    // buttons, the search ends at the first one with a point where a press reaches it, so a button
    // that is merely present is not enough.
    Playable Look() {
        Playable p;
        for (auto* screen : scene.FindObjectsOfType<Kavro::ScreenUI>(true))
            if (screen->IsShow && screen->IsFocus) p.focus = screen->gameObject()->name();
        for (auto* button : scene.FindObjectsOfType<engine::ui::Button>(false)) {
            engine::Vector2 point;
            std::string error;
            if (app::UiReport::PressPoint(*button->gameObject(), point, error)) {
                p.button = app::UiReport::PathOf(*button->gameObject());
                break;
            }
        }
        return p;
    }

    testing_support::TempFolder folder{"boot-into-play"};
};

TEST_P(BootIntoPlayTest, AScreenWithTheFocusAndAButtonShowsWithinSecondsOfStart) {
    const SavedCase c = GetParam();
    const int last = ShippedLevels();
    PlayerSecret record;
    record.session = 3;
    // With 50 shipped levels, a case level of 0 would become 50, -1 would become 51, and 30 would
    // stay 30.
    record.level = c.level == 0 ? last : c.level < 0 ? last + 1 : c.level;
    record.levelFirstTime = record.level;
    record.currentStreakCount = c.streak;
    record.currentAlbum = c.album;
    record.tileDrawAlbum = c.tileDrawAlbum;
    Save(record);

    // Starts capturing before the load, so errors logged while the scene is built are counted too.
    testing_support::LogCapture log;
    scene.Load(scene::BuildGameScene);
    // Without this check, a save that failed to load could leave a default record, and the case
    // would pass without trying its own values.
    ASSERT_EQ(Kavro::Pool::Get<PlayerSecret>()->level, record.level) << "the save was read";
    Playable seen;
    // Gives the game 240 frames and stops early on success. Each look replaces the last, so the
    // focus and the button must be found in the same frame.
    for (int frame = 0; frame < 4 * 60 && (seen.focus.empty() || seen.button.empty()); ++frame) {
        Frames(1);
        seen = Look();
    }
    EXPECT_FALSE(seen.focus.empty()) << "no screen has the focus at level " << record.level;
    EXPECT_FALSE(seen.button.empty()) << "nothing to press at level " << record.level;
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Ordinary records come first, then the edges: the last level, the one past it, and streak, album
// and draw values that are negative or far too large, such as 1 << 30, which is 1073741824.
const SavedCase kSaved[] = {
    {"Level1", 1, 0, 0, 0},
    {"Level4", 4, 4, 0, 12},
    {"Level5", 5, 0, 0, 30},
    {"Level6", 6, 2, 1, 0},
    {"Level10", 10, 0, 2, 7},
    {"Level30", 30, 3, 5, 40},
    {"LastShipped", 0, 0, 9, 0},
    {"PastTheLast", -1, 1, 0, 0},
    {"StreakFarPastTheBar", 6, 9999, 0, 0},
    {"NegativeStreakAndInk", 5, -7, 0, -250},
    {"AlbumPastTheLast", 10, 0, 250, 1 << 30},
    {"NegativeAlbum", 4, 0, -3, 5},
};

INSTANTIATE_TEST_SUITE_P(Saves, BootIntoPlayTest, testing::ValuesIn(kSaved),
                         [](const testing::TestParamInfo<SavedCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters and digits.
                             return std::string(info.param.name);
                         });

}  // namespace
