// The hub's start: the order its modules are bound in, the init events it holds until its start
// step, SDK readiness from their own thread, events held until then, silence, the ticker and
// the remote switch of the analytics service's sink.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/IDataService.h"
#include "framework/EventList.h"
#include "framework/_BaseBehaviour.h"
#include "platform/sdk/FacebookSdk.h"
#include "platform/sdk/FirebaseSdk.h"
#include "services/CachedEventList.h"
#include "services/FirebaseAnalyticModule.h"
#include "services/IAnalyticEvent.h"
#include "services/ISetUpSdkService.h"
#include "support/LogCapture.h"
#include "support/ServicesFixture.h"

using Kavro::SdkState;
using Kavro::ServicesController;

namespace {

// Hears every event, with whether the hub sent it.
class Listener : public Kavro::_BaseBehaviour,
                 public Kavro::IController,
                 public Kavro::IEventListener {
public:
    bool IsActive() override { return true; }
    // Registers under the listener's own type, which is the key the tests later use in
    // Controllers::Get<Listener>.
    void LocateController() override { Kavro::Controllers::Add<Listener>(this); }
    void OnEventRaise(std::string_view gameEvent, const Kavro::EventParam& param) override {
        // The sender may be absent or of another type, so the null test has to come before the
        // dereference; such an event is recorded with false rather than skipped.
        const auto* sender = Kavro::EventParam::As<ServicesController*>(param.sender);
        heard.emplace_back(std::string(gameEvent), sender && *sender == Services());
    }
    // Matches by prefix and keeps arrival order: "Service." gathers the whole group, while a full
    // event name picks out that event for counting. An empty result means nothing matching was
    // heard.
    std::vector<std::string> Named(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const auto& [name, fromHub] : heard)
            if (name.starts_with(prefix)) out.push_back(name);
        return out;
    }
    std::vector<std::pair<std::string, bool>> heard;
};

class ServicesHubStartTest : public testing_support::ServicesTest {};

TEST_F(ServicesHubStartTest, ModulesAreBoundInTheirOrderAndOnlyOnce) {
    BootHub();
    // The comparison below is exact, so adding, removing or moving a start step means editing this
    // list in the same position.
    const std::vector<std::string> expected = {
        "LogCapture",       "Json",        "Time",       "DataNormal", "DataSecure",
        "TimeServer",       "Location",    "EventCount", "Retention",  "ServiceData",
        "AnalyticSaveData", "MilestoneAd", "Pool",       "NewInstall", "SetUpFirebase",
        "Placeholders",     "Sinks",       "DataRemote", "AdjustSink", "Adjust",
        "SetUpFacebook",    "Ads",         "SinkInit",   "AbTests",    "TimeServerUrl",
        "TimeAuto",         "Ticker",      "ReviewInfo"};
    EXPECT_EQ(Hub()->StartSteps(), expected);

    // The sinks in push order, each given the table.
    std::vector<std::string> kinds;
    // The text of typeid names depends on the compiler, so the checks look for the class name
    // inside it instead of comparing whole strings.
    for (const auto& sink : Hub()->Sinks()) kinds.push_back(typeid(*sink).name());
    // Fatal on purpose: the four lookups below index kinds up to 3 and would read past its end
    // with fewer sinks.
    ASSERT_EQ(Hub()->Sinks().size(), 4u);
    EXPECT_NE(kinds[0].find("AnalyticEventMock"), std::string::npos);
    EXPECT_NE(kinds[1].find("FBAnalyticEvent"), std::string::npos);
    EXPECT_NE(kinds[2].find("FirebaseAnalyticModule"), std::string::npos);
    EXPECT_NE(kinds[3].find("AdjustAnalyticModule"), std::string::npos);

    // A second wake or an accessor binds nothing again.
    Hub()->BehaviourAwake();
    Hub()->DataNormal();
    // The list of steps grows with each binding, so an unchanged size after the second wake shows
    // that no step ran again.
    EXPECT_EQ(Hub()->StartSteps().size(), expected.size());
    EXPECT_NE(Hub()->Score(), nullptr);
}

TEST_F(ServicesHubStartTest, SdkReadinessArrivesAfterTheStartInArrivalOrderFromTheHub) {
    // The hub is built without settling it, which leaves a gap before its start step in which the
    // two early events can be raised and seen to be held.
    BuildHub<Listener>();
    Hub()->RaiseInitEvent("Service.EARLY_ONE");
    Hub()->RaiseInitEvent("Service.EARLY_TWO");
    auto* listener = Kavro::Controllers::Get<Listener>();
    EXPECT_TRUE(listener->Named("Service.").empty()) << "nothing before the start step";
    // The SDKs have not answered yet either: their answers go through the frame's queue.
    EXPECT_EQ(Hub()->SetUpFirebase()->GetState(), SdkState::Initializing);

    Settle();
    const std::vector<std::string> order = listener->Named("Service.");
    // Guards the fixed indexes below; the two held events must come ahead of everything the SDKs
    // trigger.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], "Service.EARLY_ONE");
    EXPECT_EQ(order[1], "Service.EARLY_TWO");
    // Gives the position of a name, or order.size() when it is missing. A result below the size
    // therefore means that the event was heard.
    auto at = [&](const std::string& n) {
        return std::find(order.begin(), order.end(), n) - order.begin();
    };
    // This alone would also pass if the remote config event never came, because a missing name
    // counts as the last position. The next check rules that out.
    EXPECT_LT(at("Service.FIREBASE_LOADED"), at("Service.REMOTE_CONFIG_LOADED"));
    EXPECT_LT(at("Service.REMOTE_CONFIG_LOADED"), static_cast<long>(order.size()));
    // Asks for presence and not for a position, since Facebook answers independently of Firebase
    // and may land before or after it.
    EXPECT_LT(at("Service.FACEBOOK_LOADED"), static_cast<long>(order.size()));
    // The time server event is left out of the sender check; the other "Service." events must
    // carry the hub as their sender.
    for (const auto& [name, fromHub] : listener->heard)
        if (name != "Service.UPDATE_TIME_SERVER" && name.starts_with("Service.")) {
            EXPECT_TRUE(fromHub) << name;
        }
    EXPECT_TRUE(Hub()->SetUpFirebase()->IsReady());
    EXPECT_TRUE(Hub()->SetUpFacebook()->IsReady());

    // After the start, an init event is raised at once.
    Hub()->RaiseInitEvent("Service.LATE");
    // No frame runs between the raise and this check, so the event must have been delivered inside
    // the call.
    EXPECT_EQ(listener->Named("Service.").back(), "Service.LATE");
}

TEST_F(ServicesHubStartTest, EventsPushedBeforeReadinessAreSentInOrderWhenItComes) {
    // Both SDKs hold their answer back for 200 ms, long enough to push events while neither sink
    // is ready.
    engine::sdk::FirebaseSdk::set_script({.startSeconds = 0.2});
    engine::sdk::FacebookSdk::set_script({.startSeconds = 0.2});
    BuildHub();
    Frames(1);
    Hub()->PushEvent("first", 1.0f, nullptr);
    Hub()->PushEvent("second", 1.0f, nullptr);
    Hub()->SetUserProperty("Level", "4");
    EXPECT_TRUE(Names("firebase").empty());
    EXPECT_TRUE(Names("facebook").empty());
    // The logging sink waits for no SDK and so has both events at once, while the other two sinks
    // still show nothing.
    EXPECT_EQ(Names("logging"), (std::vector<std::string>{"first", "second"}));

    // Sleeps 250 ms to outlast the scripted 200 ms; the answers then still need the frames of
    // Settle to reach the hub.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    Settle();
    EXPECT_EQ(Names("firebase"), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Names("facebook"), (std::vector<std::string>{"first", "second"}));
    const auto firebase = Lines("firebase");
    // Two events and one property make three lines. The property was set last, so it is read at
    // index 2.
    ASSERT_EQ(firebase.size(), 3u) << "the cached user property follows the events";
    EXPECT_EQ(firebase[2]["property"], "Level");
    EXPECT_EQ(firebase[2]["value"], "4");
    // Sent with the parameters they had when pushed.
    EXPECT_EQ(firebase[1]["params"]["count"], 1);
}

TEST_F(ServicesHubStartTest, AnSdkThatNeverAnswersCostsABoundedCacheAndNothingElse) {
    engine::sdk::FirebaseSdk::set_script({.answers = false});
    engine::sdk::FacebookSdk::set_script({.answers = false});
    BootHub<Listener>();
    // Created after the boot, so the count below covers the warnings of the pushes and not those
    // of the start.
    testing_support::LogCapture log;
    // Goes 50 past the cap, so each waiting sink has to drop events 50 times.
    const size_t many = Kavro::CachedEventList::kMaxEvents + 50;
    for (size_t i = 0; i < many; ++i) Hub()->PushEvent("waiting", 1.0f, nullptr);
    Frames(3);

    // The cast is unchecked and relies on the Firebase sink being this class, which the test of
    // the binding order confirms by name.
    auto* firebase = static_cast<Kavro::FirebaseAnalyticModule*>(Hub()->FirebaseSink());
    EXPECT_EQ(firebase->cachedCount(), Kavro::CachedEventList::kMaxEvents);
    // Adds one for each matching message. With 50 dropped events per sink, a warning per drop
    // would give 100; the expected 2 shows that a sink warns once.
    int capWarnings = 0;
    for (const auto& m : log.messages)
        capWarnings += m.condition.find("the oldest are dropped") != std::string::npos;
    EXPECT_EQ(capWarnings, 2) << "one for each waiting sink";
    EXPECT_EQ(Hub()->SetUpFirebase()->GetState(), SdkState::Initializing);
    const auto heard = Kavro::Controllers::Get<Listener>()->Named("Service.FIREBASE_LOADED");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Names("logging").size(), many) << "the logging sink sees every push";
    EXPECT_TRUE(Names("firebase").empty());
}

TEST_F(ServicesHubStartTest, FailedDependenciesEndInFailInitAndAFacebookFailureStillLoads) {
    engine::sdk::FirebaseSdk::set_script({.dependenciesAvailable = false});
    engine::sdk::FacebookSdk::set_script({.initSucceeds = false});
    // Has to exist before the boot, because the dependency error is logged during the start.
    testing_support::LogCapture log;
    BootHub<Listener>();
    EXPECT_EQ(Hub()->SetUpFirebase()->GetState(), SdkState::FailInit);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableOther",
                             engine::LogType::Error));
    // The two failures end differently: Firebase stays in FailInit and sends no loaded event,
    // while Facebook goes back to NotInit and still sends its event once.
    EXPECT_EQ(Hub()->SetUpFacebook()->GetState(), SdkState::NotInit);
    const auto* listener = Kavro::Controllers::Get<Listener>();
    EXPECT_TRUE(listener->Named("Service.FIREBASE_LOADED").empty());
    EXPECT_EQ(listener->Named("Service.FACEBOOK_LOADED").size(), 1u);
    bool asked = false;
    // asked turns true only if the callback runs with false. No frame runs before the check, so a
    // late answer or no answer fails it as well.
    Hub()->SetUpFirebase()->Init([&](bool ready) { asked = !ready; });
    EXPECT_TRUE(asked) << "a failed start answers false at once";
}

TEST_F(ServicesHubStartTest, TheTickerRaisesOncePerRealSecondFromTheHub) {
    BootHub<Listener>();
    auto ticks = [&] {
        return Kavro::Controllers::Get<Listener>()->Named("Service.COUNT_ONE_SEC").size();
    };
    // The start may already have raised ticks, so the checks count from this baseline and not from
    // zero.
    const size_t atStart = ticks();
    // The numbers fit sixty frames to a second: 50 frames stay short of the first tick, 70 in
    // total pass it, and 190 in total pass the third at 180.
    Frames(50);  // under a second since the wake
    EXPECT_EQ(ticks(), atStart);
    Frames(20);
    EXPECT_EQ(ticks(), atStart + 1);
    Frames(120);
    EXPECT_EQ(ticks(), atStart + 3);
    for (const auto& [name, fromHub] : Kavro::Controllers::Get<Listener>()->heard)
        if (name == "Service.COUNT_ONE_SEC") {
            EXPECT_TRUE(fromHub);
        }
}

TEST_F(ServicesHubStartTest, TheRemoteSwitchTurnsTheFirebaseSinkOffAndAMissingOneLeavesItOn) {
    auto config = testing_support::TestServicesConfig();
    // Names the remote key without giving it a value, so the first check sees the default.
    config->remoteCustomEventFirebase = std::make_shared<Kavro::RemoteConfigData>();
    config->remoteCustomEventFirebase->keyName = "firebase_events";
    BootHub(config);
    EXPECT_FALSE(Hub()->FirebaseSink()->IsDisable()) << "no value anywhere: on";
    Hub()->PushEvent("before_switch", 1.0f, nullptr);

    // A fetched false applies when the remote load after readiness calls back.
    Hub()->DataRemote()->SetBool("firebase_events", false);
    // Raised by hand to set off another remote load. The false must be stored before it, or that
    // load would find nothing to apply.
    Kavro::EventController::RaiseEvent(Kavro::EventList::Service::FIREBASE_LOADED);
    Frames(2);
    EXPECT_TRUE(Hub()->FirebaseSink()->IsDisable());
    Hub()->PushEvent("after_switch", 1.0f, nullptr);
    // Facebook still receives the second event, which shows that the switch acts on one sink and
    // does not stop the push itself.
    EXPECT_EQ(Names("firebase"), (std::vector<std::string>{"before_switch"}));
    EXPECT_EQ(Names("facebook"), (std::vector<std::string>{"before_switch", "after_switch"}));

    // Test mode answers from the declared test value at the service start.
    Restart();
    auto testMode = testing_support::TestServicesConfig();
    // Shares the same key object as the first run, so the test value below must be declared under
    // "firebase_events" to be found.
    testMode->remoteCustomEventFirebase = config->remoteCustomEventFirebase;
    testMode->isTestRemoteConfig = true;
    testMode->remoteConfigs = {{"firebase_events", "", "", "false"}};
    // Built and not settled: the sink must already be off with no remote answer and no further
    // frame.
    BuildHub(testMode);
    EXPECT_TRUE(Hub()->FirebaseSink()->IsDisable());
}

}  // namespace
