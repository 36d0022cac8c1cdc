// Reminders: the series scheduled from a table of delays each time the player leaves, timed
// from the last exit, cancelled on coming back, shown when due while in the background, and
// the level rule that starts them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/time/Clock.h"
#include "services/NotificationBehaviour.h"
#include "services/NotificationController.h"
#include "services/NotificationData.h"
#include "support/GameStoreFixture.h"
#include "support/LogCapture.h"

namespace {

using _KavroModules::NotificationBehaviour;
using _KavroModules::NotificationData;
using _KavroModules::NotificationTimeType;
using engine::DateTime;
using engine::sdk::LocalNotifications;

// A fixed moment in UTC for the exit, so every fire time can be checked as an exact distance from
// it.
const DateTime kLeave = DateTime::FromCivil(2026, 3, 1, 20, 0, 0, 0, engine::DateTimeKind::Utc);

// Five entries of text, delay and unit, covering each unit, a fraction, a negative delay and an
// unknown unit. Entries with an empty text get one of the listMgs lines instead.
std::shared_ptr<NotificationData> Schedule() {
    auto data = std::make_shared<NotificationData>();
    data->listMgs = {"first random", "second random"};
    data->listInfo = {
        {"soon", 10, NotificationTimeType::Second},    {"", 1.5f, NotificationTimeType::Hour},
        {"later", 2, NotificationTimeType::Day},       {"never", -5, NotificationTimeType::Second},
        {"", 1, static_cast<NotificationTimeType>(7)},  // an unknown unit counts as days
    };
    return data;
}

class NotificationTest : public testing_support::GameStoreTest {
protected:
    // The module registry is static and outlives a test, so it is cleared both before and after.
    // The clock is set here so that an exit without any advance happens at kLeave.
    NotificationTest() {
        Kavro::ModuleController::ResetStatics();
        engine::Clock::Set(kLeave);
    }
    ~NotificationTest() override { Kavro::ModuleController::ResetStatics(); }

    // Adds the behaviour with its data but leaves Init to the caller, so a test can also look at
    // an exit before the set-up.
    NotificationBehaviour* Reminders() {
        auto* b = scene.CreateGameObject("Notifications")->AddComponent<NotificationBehaviour>();
        b->SetData(Schedule());
        Frames(1);
        return b;
    }
    // Seconds from the exit to each scheduled fire time, with its text.
    static std::vector<std::pair<double, std::string>> Series(DateTime from) {
        std::vector<std::pair<double, std::string>> out;
        for (const auto& n : LocalNotifications::scheduled())
            out.emplace_back(n.fireTimeUtc.SecondsSince(from), n.text);
        return out;
    }
};

TEST_F(NotificationTest, EachExitSchedulesTheWholeSeriesFromTheTableOfDelays) {
    NotificationBehaviour* reminders = Reminders();
    // Pausing stands for leaving the game, and unpausing for coming back.
    scene.ApplicationPause(true);
    EXPECT_TRUE(LocalNotifications::scheduled().empty()) << "not set up: nothing";

    reminders->Init();
    EXPECT_EQ(LocalNotifications::permissionRequests(), 1);
    ASSERT_EQ(LocalNotifications::channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::channels()[0].id, "notification_channel");
    EXPECT_EQ(LocalNotifications::channels()[0].name, "Domino Puzzle Notification Channel");

    testing_support::LogCapture log;
    scene.ApplicationPause(true);
    const auto series = Series(kLeave);
    // The series keeps the order of the table, not of time: the entry of two days comes before the
    // last one, whose unknown unit makes its delay of 1 a full day, 86400 seconds.
    ASSERT_EQ(series.size(), 4u) << "the negative delay is left out";
    // The number in the message counts from 0, so 3 is the fourth entry, never.
    EXPECT_TRUE(log.Mentions("Notification 3: the delay is negative"));
    EXPECT_DOUBLE_EQ(series[0].first, 10);
    EXPECT_EQ(series[0].second, "soon");
    EXPECT_DOUBLE_EQ(series[1].first, 90 * 60) << "1.5 hours";
    // The text is picked at random, so either line is right.
    EXPECT_TRUE(series[1].second == "first random" || series[1].second == "second random");
    EXPECT_DOUBLE_EQ(series[2].first, 2 * 86400);
    EXPECT_DOUBLE_EQ(series[3].first, 86400);
    for (const auto& n : LocalNotifications::scheduled()) EXPECT_EQ(n.title, "Domino Puzzle");

    // The schedule is kept in the data folder.
    std::ifstream in(LocalNotifications::FilePath());
    // Parsing without exceptions turns a missing or broken file into a discarded value, which the
    // next check reports as a failure.
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file["scheduled"].size(), 4u);
    EXPECT_EQ(file["scheduled"][0]["text"], "soon");

    // Back within a minute: cancelled; leaving again times the one series from then.
    scene.ApplicationPause(false);
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
    engine::Clock::Advance(40);
    scene.ApplicationPause(true);
    // Measured from the second exit, 40 seconds after the first. Had the old times been kept, the
    // first reminder would stand at 10 - 40 = -30 instead of 10.
    const auto again = Series(kLeave.AddTicks(40 * DateTime::TicksPerSecond));
    ASSERT_EQ(again.size(), 4u);
    EXPECT_DOUBLE_EQ(again[0].first, 10);
    // Quitting comes on top of the pause above, so both build the series; the old one has to be
    // dropped first, or there would be 8 entries.
    scene.ApplicationQuit();
    EXPECT_EQ(LocalNotifications::scheduled().size(), 4u) << "quitting rebuilds, never adds";
}

TEST_F(NotificationTest, DueRemindersShowOnlyWhileInTheBackground) {
    NotificationBehaviour* reminders = Reminders();
    reminders->Init();
    scene.ApplicationPause(true);
    Frames(5);
    EXPECT_TRUE(LocalNotifications::shown().empty()) << "not due yet";
    // 11 seconds passes the first delay of 10 but not the next one of 90 minutes, so exactly one
    // reminder moves from scheduled to shown and three remain.
    engine::Clock::Advance(11);
    Frames(1);
    ASSERT_EQ(LocalNotifications::shown().size(), 1u);
    EXPECT_EQ(LocalNotifications::shown()[0].text, "soon");
    EXPECT_EQ(LocalNotifications::scheduled().size(), 3u);

    scene.ApplicationPause(false);
    // Sent directly with a fire time already past, so that being in the foreground is the one
    // thing that keeps it from showing.
    LocalNotifications::Send({0, "notification_channel", "t", "due now", kLeave});
    Frames(1);
    EXPECT_EQ(LocalNotifications::shown().size(), 1u) << "the player is here: nothing shows";
}

TEST_F(NotificationTest, RemindersStartAtLevelFourOrAtAWinFromLevelFive) {
    struct Case {
        int32_t level;
        bool atStart;
        int32_t winAt;
        bool afterWin;
    };
    // Level 3 with a win at 4 meets neither rule, level 4 meets the one at start, and level 3 with
    // a win at 5 meets only the one for wins.
    const Case cases[] = {{3, false, 4, false}, {4, true, 5, true}, {3, false, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Each case needs a fresh start: the permission requests are counted from zero below, and
        // modules registered by the case before must be gone. The level is set after the resets
        // and before the scene is built, because the first frame already decides on it.
        engine::sdk::SdkStandIns::ResetAll();
        Kavro::ModuleController::ResetStatics();
        ResetStatics();
        Kavro::Pool::Get<Kavro::PlayerSecret>()->level = c.level;
        {
            // The scope closes before the first frame, so both hosts and their children stand
            // complete when the start rule is applied.
            engine::Scene::ConstructionScope building(scene);
            engine::GameObject* host = scene.CreateGameObject("ModuleController");
            host->AddComponent<Kavro::ModuleController>();
            scene.CreateGameObject("NotificationBehaviour", host->transform())
                ->AddComponent<NotificationBehaviour>()
                ->SetData(Schedule());
            engine::GameObject* dispatcher = scene.CreateGameObject("EventController");
            dispatcher->AddComponent<Kavro::EventController>();
            scene.CreateGameObject("NotificationController", dispatcher->transform())
                ->AddComponent<Kavro::NotificationController>();
        }
        Frames(1);
        // Fetched through ModuleController instead of keeping the pointer from above, which also
        // shows that the behaviour was registered as a module.
        auto* b = Kavro::ModuleController::Module<NotificationBehaviour>(
            Kavro::ModuleController::notificationBehaviour);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->IsInit(), c.atStart);
        EXPECT_EQ(LocalNotifications::permissionRequests(), c.atStart ? 1 : 0);

        // Capturing starts after the first frame, so only the win can add the message. In the
        // second case the reminders are already on, and the win at 5 is still expected to log it.
        testing_support::LogCapture log;
        // The level has to change before the event is raised, since the rule is applied while the
        // event is handled.
        Kavro::Pool::Get<Kavro::PlayerSecret>()->level = c.winAt;
        Kavro::EventController::RaiseEvent(Kavro::EventList::GamePlay::LEVEL_WIN);
        EXPECT_EQ(b->IsInit(), c.afterWin);
        EXPECT_EQ(log.Mentions("Notification: RequestAuthorization"), c.afterWin);
        // Loading an empty scene removes this case's objects, so its controllers do not answer the
        // events of the next one.
        scene.Load([](engine::Scene&) {});
    }
}

}  // namespace
