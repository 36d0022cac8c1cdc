// The services hub: stores before it wakes, the install flag, the init-event queue, saving
// its records, and the analytics pipeline as the logging sink sees it.
#include "services/ServicesController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/IDataService.h"
#include "framework/EventList.h"
#include "framework/_BaseBehaviour.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/sdk/FacebookSdk.h"
#include "platform/sdk/FirebaseSdk.h"
#include "services/AdsMock.h"
#include "services/AnalyticEvent.h"
#include "services/AnalyticEventMock.h"
#include "services/ILoginService.h"
#include "services/ServiceData.h"
#include "support/GameStoreFixture.h"
#include "support/LogCapture.h"

using Kavro::EventParams;
using Kavro::ServicesController;

namespace {

// Records the events it hears, with whether the hub was their sender.
class Recorder : public Kavro::_BaseBehaviour,
                 public Kavro::IController,
                 public Kavro::IEventListener {
public:
    bool IsActive() override { return true; }
    // Registering under its own type is what lets the test find the recorder again through
    // Controllers::Get.
    void LocateController() override { Kavro::Controllers::Add<Recorder>(this); }
    void OnEventRaise(std::string_view gameEvent, const Kavro::EventParam& param) override {
        // As gives null when the sender is of another type, so the pointer is tested before the
        // hub it holds is compared.
        const auto* sender = Kavro::EventParam::As<ServicesController*>(param.sender);
        heard.emplace_back(std::string(gameEvent), sender && *sender == Services());
    }
    std::vector<std::pair<std::string, bool>> heard;
};

// An event given as an object, for the PushEvent form that takes name and parameters from it. The
// number is an explicit int32_t, the type under which the test reads integer parameters back.
class LevelEvent : public Kavro::AnalyticEvent {
public:
    std::string Name() const override { return "play_level"; }
    EventParams GetParams() const override { return {{"level", int32_t{7}}}; }
};

class ServicesControllerTest : public testing_support::GameStoreTest {
protected:
    // Looked up on each call and not kept, because Restart and a second Boot bring a new hub.
    ServicesController* Hub() { return Kavro::Controllers::Get<ServicesController>(); }
    // This is a reference to the live queue, so a test that wants to compare sizes has to copy the
    // number before it pushes.
    const std::deque<Kavro::AnalyticEventMock::Logged>& Logged() {
        return Hub()->LoggingSink()->loggedEvents();
    }
};

TEST_F(ServicesControllerTest, StoresWorkBeforeTheHubWakesAndOutsideServicesWaitForIt) {
    // The component is only added, without the Boot step the other tests use, so the checks below
    // see the hub before it wakes.
    auto* go = scene.CreateGameObject("Hub");
    auto* hub = go->AddComponent<ServicesController>();
    ASSERT_NE(hub->DataSecure(), nullptr);
    hub->DataSecure()->SetInt("early", 5);
    EXPECT_EQ(hub->DataSecure()->GetInt("early", 0), 5);
    EXPECT_NE(hub->Json(), nullptr);
    EXPECT_NE(hub->Time(), nullptr);
    // Ads and login are null until the hub wakes, so code that runs this early must check them;
    // after Boot the next test uses both.
    EXPECT_EQ(hub->Ads(), nullptr);
    EXPECT_EQ(hub->Login(), nullptr);
    EXPECT_NE(Kavro::Pool::Get<Kavro::ServiceData>(), nullptr);
}

TEST_F(ServicesControllerTest, TheFirstStartIsANewInstallAndLaterOnesAreNot) {
    Boot<ServicesController>();
    EXPECT_TRUE(Hub()->IsNewInstall());
    EXPECT_EQ(Hub()->Ads()->GetInfo(Kavro::AdsEnum::REWARD), "desktop-reward");
    EXPECT_EQ(Hub()->Login()->GetUserName(), "Cheater");
    // Going to the background may be the last chance to write, so both records have to be on disk
    // right after the pause.
    scene.ApplicationPause(true);
    EXPECT_TRUE(SecureOnDisk("ServiceData"));
    EXPECT_TRUE(SecureOnDisk("AnalyticEventData"));
    // The stored 0 marks that the first start is over; it is what the start after Restart finds.
    EXPECT_EQ(std::get<int32_t>(OnDisk().at("ServiceFirstTime")), 0);

    Restart();
    Boot<ServicesController>();
    EXPECT_FALSE(Hub()->IsNewInstall());
}

TEST_F(ServicesControllerTest, InitEventsWaitForTheStartStepThenFlowAtOnce) {
    // The SDKs stay silent here: only the events raised below travel.
    engine::sdk::FirebaseSdk::set_script({.answers = false});
    // Both SDKs are silenced before the hub is built, so that no answer of theirs can mix with the
    // raised events.
    engine::sdk::FacebookSdk::set_script({.answers = false});
    // Build stops short of the first frame, which leaves room to raise events before the start
    // step.
    Build<ServicesController, Recorder>();
    Hub()->RaiseInitEvent("Service.INIT_AD_DONE");
    Hub()->RaiseInitEvent("Service.FACEBOOK_LOADED");
    auto* recorder = Kavro::Controllers::Get<Recorder>();
    EXPECT_TRUE(recorder->heard.empty());
    Frames(1);
    // No frame follows this call: once the start step has run, an event must reach its listeners
    // immediately and not go through the queue.
    Hub()->RaiseInitEvent("Service.INIT_IAP_DONE");
    // The queued events keep the order in which they were raised, and true says that the hub was
    // the sender of each.
    const std::vector<std::pair<std::string, bool>> expected = {{"Service.INIT_AD_DONE", true},
                                                                {"Service.FACEBOOK_LOADED", true},
                                                                {"Service.INIT_IAP_DONE", true}};
    std::vector<std::pair<std::string, bool>> services;
    // The recorder hears other events as well, so only the service ones are compared; the server
    // time update is left out because the test does not raise it.
    for (const auto& h : recorder->heard)
        if (h.first.rfind("Service.", 0) == 0 && h.first != "Service.UPDATE_TIME_SERVER")
            services.push_back(h);
    EXPECT_EQ(services, expected);

    // A new unique event asks the hub to save both of its records at once.
    EXPECT_FALSE(SecureOnDisk("ServiceData"));
    // Raised through the event controller and not through the hub, so the save shows that the hub
    // listens for it.
    Kavro::EventController::RaiseEvent(Kavro::EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA);
    EXPECT_TRUE(SecureOnDisk("ServiceData"));
}

TEST_F(ServicesControllerTest, EveryPushCarriesTheCommonParametersToTheLoggingSink) {
    Boot<ServicesController>();
    // 0.25 has an exact binary form, so the expected JSON texts can hold it without rounding.
    Kavro::Pool::Get<Kavro::ServiceData>()->revTotalAd = 0.25f;
    testing_support::LogCapture log;
    // The start may have reported an A/B draw already.
    const size_t atStart = Logged().size();

    Hub()->PushEvent(LevelEvent());
    // Asserted, because the lines below read back(), which would show an older event or nothing if
    // this push was not logged.
    ASSERT_EQ(Logged().size(), atStart + 1);
    EXPECT_EQ(Logged().back().eventName, "play_level");
    // An event pushed without a value is logged with 1.
    EXPECT_EQ(Logged().back().value, 1.0f);
    EXPECT_TRUE(log.Contains(
        R"(AnalyticMockEvent play_level: {"level":7,"count":1,"Dx":1,"Dy":1,"cumulative_revenue":0.25})",
        engine::LogType::Log));

    // The first push under this name and without parameters; it raises the count, so the next push
    // must report 2.
    Hub()->PushEvent("show_full_ad", 1.0f, nullptr);
    EventParams mine{{"package", std::string("gold_pack")}, {"count", int32_t{99}}};
    // The map is passed by pointer and is changed for the caller. The 99 becomes 2 but stays in
    // second place, the other common parameters follow, and the position comes last.
    Hub()->PushEvent("show_full_ad", "LEVEL_WIN", 2.5f, &mine);
    // The caller's map got the common parameters, its own "count" replaced in place.
    EXPECT_EQ(
        mine.ToJson(),
        R"({"package":"gold_pack","count":2,"Dx":1,"Dy":1,"cumulative_revenue":0.25,"position":"LEVEL_WIN"})");
    EXPECT_EQ(Logged().back().value, 2.5f);

    // Counts are per name and survive in the plain store.
    for (int i = 0; i < 8; ++i) Hub()->PushEvent(LevelEvent());
    // One push at the start and eight in the loop make 9; the pushes of show_full_ad in between do
    // not count here.
    EXPECT_EQ(std::get<int32_t>(*Logged().back().param.Find("count")), 9);
    EXPECT_EQ(Hub()->GetEventCount("play_level"), 9);
    // The key is "EventCount." followed by the event name.
    EXPECT_EQ(Hub()->DataNormal()->GetInt("EventCount.play_level", 0), 9);

    // Registered parameter functions add to and override the common parameters.
    Kavro::Pool::Get<Kavro::ServiceData>()->SetDictEventParam("custom", [] {
        return EventParams{{"Dx", int32_t{40}}, {"extra", true}};
    });
    // The registered function turns Dx from 1 into 40 without moving it, and its new parameter
    // extra goes to the end.
    Hub()->PushEvent("custom", 1.0f, nullptr);
    EXPECT_EQ(Logged().back().param.ToJson(),
              R"({"count":1,"Dx":40,"Dy":1,"cumulative_revenue":0.25,"extra":true})");

    Hub()->SetUserProperty("Level", "7");
    EXPECT_TRUE(log.Contains("AnalyticMock SetUserProperty: Level; 7", engine::LogType::Log));
    const size_t before = Logged().size();
    // Disabling works on the sink alone: the push is still made, but nothing is added to the log.
    Hub()->LoggingSink()->SetIsDisable(true);
    Hub()->PushEvent("ignored", 1.0f, nullptr);
    EXPECT_EQ(Logged().size(), before);
}

TEST_F(ServicesControllerTest, AdPlaceholderAnswersThroughTheMainThreadQueue) {
    // The placeholder only posts its answers; the hub has to be running because its frame step is
    // what delivers them.
    Boot<ServicesController>();
    Kavro::AdsMock placeholder(false);
    std::vector<std::pair<bool, bool>> results;
    placeholder.Load(Kavro::AdsEnum::INTERSTITIAL, [&](const Kavro::AdsEventArgs& a) {
        results.emplace_back(a.isSuccess, a.isSkip);
    });
    placeholder.Show(Kavro::AdsEnum::REWARD, [&](const Kavro::AdsEventArgs& a) {
        results.emplace_back(a.isSuccess, a.isSkip);
    });
    EXPECT_TRUE(results.empty());
    Frames(1);  // the hub runs the queue in its per-frame step
    // The answers come in the order of the calls: the load fails and is marked as skipped, the
    // show succeeds.
    EXPECT_EQ(results, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
    // Showing an ad with success does not make it count as loaded.
    EXPECT_FALSE(placeholder.IsLoaded(Kavro::AdsEnum::REWARD));
}

}  // namespace
