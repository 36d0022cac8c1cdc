// Loading and saving the player record in a running scene: when saves happen, what they
// write, what blocks them, and what a second start sees.
#include "data/DataController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/PlayerSecret.h"
#include "data/SaveLog.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "platform/app/Application.h"
#include "services/ServiceData.h"
#include "services/ServicesController.h"
#include "support/GameStoreFixture.h"
#include "support/LogCapture.h"

using Kavro::DataController;
using Kavro::EventController;
using Kavro::PlayerSecret;
using Kavro::Pool;
using Kavro::ServicesController;

namespace {

// A record written at every save through SetAutoSaveObject: counts the saves.
struct SaveCounter {
    int writes = 0;
};
void WriteJson(nlohmann::ordered_json& j, const SaveCounter& c) {
    const_cast<SaveCounter&>(c).writes += 1;
    j = nlohmann::ordered_json{{"writes", c.writes}};
}
bool ReadJson(const nlohmann::ordered_json& j, SaveCounter& c) {
    if (!j.is_object()) return false;
    c.writes = j.value("writes", 0);
    return true;
}

// Warnings other than the revenue milestones' start-up lines.
int RecordWarnings(const testing_support::LogCapture& log) {
    int n = 0;
    for (const auto& m : log.messages)
        // The services hub's start-up reports (versions, app ids, milestone tables) are not
        // about the record.
        if (m.type == engine::LogType::Warning && !testing_support::LogCapture::FromServices(m))
            ++n;
    return n;
}

class DataControllerTest : public testing_support::GameStoreTest {
protected:
    void Start() { Boot<ServicesController, DataController>(); }
    DataController* Data() { return Kavro::Controllers::Get<DataController>(); }
    PlayerSecret* Player() { return Pool::Get<PlayerSecret>(); }
    std::optional<nlohmann::json> SavedRecord() const {
        const auto text = SecureOnDisk("PlayerData");
        if (!text) return std::nullopt;
        return nlohmann::json::parse(*text);
    }
};

TEST_F(DataControllerTest, AFirstStartWritesNothingUntilTheFirstSaveAndASecondStartCounts) {
    testing_support::LogCapture log;
    Start();
    Frames(3);
    EXPECT_TRUE(OnDisk().empty());
    EXPECT_EQ(Player()->session, 1);
    EXPECT_TRUE(Player()->IsFirstTime());
    EXPECT_EQ(Player()->level, 1);
    EXPECT_EQ(Player()->undoHelperCount, 3);
    EXPECT_TRUE(Player()->playerAlbumData);
    EXPECT_TRUE(log.Contains("Application.version " + engine::Application::version(),
                             engine::LogType::Log));

    EventController::RaiseEvent(Kavro::EventList::SAVE_DATA);
    Frames(1);
    auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["session"], 1);
    EXPECT_EQ((*saved)["lastVersion"], engine::Application::version());
    EXPECT_TRUE(SecureOnDisk("ServiceData"));
    EXPECT_TRUE(SecureOnDisk("AnalyticEventData"));

    Player()->gold = 40;
    Restart();
    Start();
    EXPECT_EQ(Player()->session, 2);
    EXPECT_EQ(Player()->gold, 0);  // changed after the last save: lost with the restart
    scene.ApplicationQuit();
    saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["session"], 2);
}

TEST_F(DataControllerTest, SaveRequestsInOneFrameGiveOneSaveAtItsEnd) {
    Start();
    auto counter = std::make_shared<SaveCounter>();
    Data()->SetAutoSaveObject("Counter", counter);

    scene.RunFrame(1.0f / 60.0f);
    for (int i = 0; i < 3; ++i) EventController::RaiseEvent(Kavro::EventList::SAVE_DATA);
    EXPECT_EQ(counter->writes, 0);
    scene.RunEndOfFrame();
    EXPECT_EQ(counter->writes, 1);
    Frames(2);
    EXPECT_EQ(counter->writes, 1);
    EXPECT_EQ(Data()->LoadData<SaveCounter>("Counter").writes, 1);

    // Gold added without an event still reaches the file at the end of the frame.
    Player()->AddGold(25);
    Frames(1);
    EXPECT_EQ(counter->writes, 2);
    EXPECT_EQ((*SavedRecord())["gold"], 25);

    // Going to the background saves at once; coming back does not.
    scene.ApplicationPause(true);
    EXPECT_EQ(counter->writes, 3);
    scene.ApplicationPause(false);
    EXPECT_EQ(counter->writes, 3);
}

TEST_F(DataControllerTest, TheDebugResetFlagBlocksEveryWrite) {
    Start();
    EventController::RaiseEvent(Kavro::EventList::SAVE_DATA);
    Frames(1);
    const auto before = OnDisk();
    ASSERT_FALSE(before.empty());

    Pool::Get<Kavro::Game>()->isDebugReset = true;
    Player()->gold = 999;
    Pool::Get<Kavro::ServiceData>()->revTotalAd = 1.5f;
    EventController::RaiseEvent(Kavro::EventList::SAVE_DATA);
    Frames(1);
    scene.ApplicationPause(true);
    Kavro::Controllers::Get<ServicesController>()->SaveData();
    scene.ApplicationQuit();
    EXPECT_EQ(OnDisk(), before);
}

TEST_F(DataControllerTest, AnUnreadableRecordStartsFromTheDefaultsWithOneWarning) {
    engine::PlayerPrefs::SetString(Kavro::SecurityPlayerPrefs::StoredKey("PlayerData"),
                                   "bm90IGEgY2lwaGVyIHRleHQ=");
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Reload();
    testing_support::LogCapture log;
    Start();
    EXPECT_EQ(RecordWarnings(log), 1);
    EXPECT_EQ(Player()->level, 1);
    EXPECT_EQ(Player()->session, 1);
    // The next save replaces it with a readable record.
    scene.ApplicationQuit();
    EXPECT_EQ((*SavedRecord())["session"], 1);
}

TEST_F(DataControllerTest, AnEmptyStoredRecordReadsAsAFreshStart) {
    Start();
    Player()->level = 12;
    scene.ApplicationQuit();
    // The developer reset that keeps the A/B assignments writes an empty string.
    Kavro::Controllers::Get<ServicesController>()->DataSecure()->SetString("PlayerData", "");
    engine::PlayerPrefs::Save();
    Restart();
    testing_support::LogCapture log;
    Start();
    EXPECT_EQ(Player()->level, 1);
    EXPECT_EQ(Player()->session, 1);
    EXPECT_EQ(RecordWarnings(log), 1);
    EXPECT_TRUE(log.Contains("saved record \"PlayerData\" is stored empty; using the defaults",
                             engine::LogType::Warning));
}

TEST_F(DataControllerTest, TheHubCapturesEveryLogMessage) {
    Kavro::SaveLog::Clear();
    Start();
    engine::Log::Warning("a captured warning");
    const auto& logs = Kavro::SaveLog::GetLog();
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().condition, "a captured warning");
    EXPECT_EQ(logs.back().type, static_cast<int32_t>(engine::LogType::Warning));
    EXPECT_FALSE(logs.back().dateTime.empty());
}

}  // namespace
