// The dispatcher: single instance, discovery and collection depth, the step passes, event
// dispatch order, a throwing listener, the consent gate and the delayed raise.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/IConsentGate.h"
#include "framework/Pool.h"
#include "framework/_BaseBehaviour.h"
#include "support/LogCapture.h"
#include "support/TestScene.h"

namespace {

using Kavro::EventController;
using Kavro::EventParam;

// Builds small scenes around an EventController and checks which listeners it finds, in what order
// it calls them and when it holds back. Probes append every callback to this shared list, so a
// test compares one sequence covering all objects. Most tests build inside a ConstructionScope,
// clear the list once the Awake calls are in, then raise events or run frames. The dispatcher,
// controller registry and pool are static state, which the fixture resets around each test.
std::vector<std::string> g_Calls;

// Implements the listener interface and the step interfaces together, so one object shows both
// event dispatch and the step passes. Entries read "id:event" for events and "id.Step" for steps.
class Probe : public Kavro::_BaseBehaviour,
              public Kavro::IController,
              public Kavro::IEventListener,
              public Kavro::IEventAwake,
              public Kavro::IEventStart,
              public Kavro::IEventUpdate,
              public Kavro::IEventFixedUpdate,
              public Kavro::IEventLateUpdate,
              public Kavro::IEventPauseApp,
              public Kavro::IEventQuitApp {
public:
    std::string id;
    bool located = false;
    std::function<void(std::string_view)> onEvent;

    // Looks only at the object's own flag, not at its parents.
    bool IsActive() override { return gameObject()->activeSelf(); }
    void LocateController() override { located = true; }
    void OnEventRaise(std::string_view e, const EventParam&) override {
        // Recorded before onEvent runs, so the entry is there even if onEvent throws, and it
        // precedes the entries of a nested raise.
        g_Calls.push_back(id + ":" + std::string(e));
        if (onEvent) onEvent(e);
    }
    void BehaviourAwake() override { g_Calls.push_back(id + ".Awake"); }
    void BehaviourStart() override { g_Calls.push_back(id + ".Start"); }
    void BehaviourUpdate(float) override { g_Calls.push_back(id + ".Update"); }
    void BehaviourFixedUpdate(float) override { g_Calls.push_back(id + ".Fixed"); }
    void BehaviourLateUpdate(float) override { g_Calls.push_back(id + ".Late"); }
    void BehaviourPauseApp(bool p) override { g_Calls.push_back(id + (p ? ".Pause" : ".Resume")); }
    void BehaviourQuitApp() override { g_Calls.push_back(id + ".Quit"); }
};

class Group : public engine::Behaviour, public Kavro::IGroup {
public:
    // Registers itself in the pool, which is how a test can tell that the dispatcher reached it.
    void LocateGroup() override { Kavro::Pool::Set<Group>(this); }
};

// Keeps the completion callback instead of calling it, so the test decides when consent is given.
class Gate : public engine::Behaviour, public Kavro::IConsentGate {
public:
    std::function<void()> answer;
    void ObtainConsent(std::function<void()> onComplete) override {
        answer = std::move(onComplete);
    }
};

class EventControllerTest : public testing_support::SceneTest {
protected:
    EventControllerTest() {
        g_Calls.clear();
        EventController::ResetStatics();
        Kavro::Controllers::Clear();
        Kavro::Pool::ClearAll();
    }
    // Runs before the base class destroys the scene, and leaves no static pointers to its objects
    // for the next test.
    ~EventControllerTest() override {
        EventController::ResetStatics();
        Kavro::Controllers::Clear();
        Kavro::Pool::ClearAll();
    }

    Probe* AddProbe(const std::string& id, engine::Transform* parent, bool active = true) {
        auto* go = scene.CreateGameObject(id, parent);
        auto* p = go->AddComponent<Probe>();
        // Awake entries are built from id, so it must be set before the dispatcher awakes. Probes
        // are therefore added while a ConstructionScope is open.
        p->id = id;
        go->SetActive(active);
        return p;
    }
    // dispatcher
    //   a          (level 1)
    //     b        (level 2)
    //       c      (level 3: never reached)
    //   idle       (inactive when collected)
    EventController* BuildDispatcher() {
        // Holds back Awake until the tree is complete. The dispatcher is added before its
        // children, so without the scope it would collect listeners before any existed.
        engine::Scene::ConstructionScope build(scene);
        auto* go = scene.CreateGameObject("EventController");
        dispatcher = go->AddComponent<EventController>();
        a = AddProbe("a", go->transform());
        b = AddProbe("b", a->transform());
        c = AddProbe("c", b->transform());
        idle = AddProbe("idle", go->transform(), false);
        return dispatcher;
    }

    EventController* dispatcher = nullptr;
    Probe *a = nullptr, *b = nullptr, *c = nullptr, *idle = nullptr;
};

TEST_F(EventControllerTest, DiscoveryAndCollectionReachTwoLevels) {
    BuildDispatcher();
    EXPECT_EQ(Kavro::Controllers::Get<EventController>(), dispatcher);
    EXPECT_TRUE(a->located);
    EXPECT_TRUE(b->located);
    EXPECT_FALSE(c->located) << "three levels below the dispatcher";
    EXPECT_FALSE(idle->located) << "inactive objects are not discovered";
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "b.Awake"}));

    // The last entry being b's shows that b is the end of the list: neither c nor idle hears the
    // event.
    EventController::RaiseEvent("E");
    EXPECT_EQ(g_Calls.back(), "b:E");
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "c:E"), 0);
}

TEST_F(EventControllerTest, StepsRunInCollectionOrderAndSkipInactive) {
    BuildDispatcher();
    g_Calls.clear();
    Frames(1, 0.025f);  // one fixed step of 0.02 s is due
    // Each pass covers all listeners before the next pass begins. The 0.025 s frame holds one
    // fixed step of 0.02 s, with 0.005 s left over.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Fixed", "b.Fixed",
                                                 "a.Update", "b.Update", "a.Late", "b.Late"}));

    // Inactive after collection: skipped while inactive, called again once active.
    b->gameObject()->SetActive(false);
    g_Calls.clear();
    scene.ApplicationPause(true);
    EventController::RaiseEvent("E");
    b->gameObject()->SetActive(true);
    scene.ApplicationPause(false);
    scene.ApplicationQuit();
    // b misses the pause and the event, but gets the resume and the quit, though it never saw the
    // matching pause.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Pause", "a:E", "a.Resume", "b.Resume", "a.Quit",
                                                 "b.Quit"}));
}

TEST_F(EventControllerTest, ListenerInactiveAtCollectionIsNeverCalled) {
    BuildDispatcher();
    // Activity is judged once, at collection, so waking the object later doesn't add it.
    idle->gameObject()->SetActive(true);
    g_Calls.clear();
    EventController::RaiseEvent("E");
    Frames(2);
    // The prefix test catches both "idle:" events and "idle." steps.
    for (const auto& call : g_Calls) EXPECT_EQ(call.rfind("idle", 0), std::string::npos) << call;
}

TEST_F(EventControllerTest, NestedRaiseReachesEveryoneBeforeTheOuterGoesOn) {
    {
        // Encloses the scope inside BuildDispatcher, so that z is in place before the dispatcher
        // collects its listeners.
        engine::Scene::ConstructionScope build(scene);
        BuildDispatcher();
        AddProbe("z", dispatcher->transform());
    }
    b->onEvent = [](std::string_view e) {
        // b hears "inner" as well, so without this test it would raise it again without end.
        if (e == "outer") EventController::RaiseEvent("inner");
    };
    g_Calls.clear();
    EventController::RaiseEvent("outer");
    // The inner raise runs to its end inside b's handler, so z hears "inner" before "outer".
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:outer", "b:outer", "a:inner", "b:inner",
                                                 "z:inner", "z:outer"}));
}

TEST_F(EventControllerTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    testing_support::LogCapture logs;
    BuildDispatcher();
    a->onEvent = [](std::string_view) { throw std::runtime_error("no screen"); };
    g_Calls.clear();
    EventController::RaiseEvent("GamePlay.LEVEL_WIN");
    // The second event shows that a listener which threw stays on the list.
    EventController::RaiseEvent("GamePlay.NEW_GAME");
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:GamePlay.LEVEL_WIN", "b:GamePlay.LEVEL_WIN",
                                                 "a:GamePlay.NEW_GAME", "b:GamePlay.NEW_GAME"}));
    EXPECT_TRUE(
        logs.Contains("'a' (Probe): GamePlay.LEVEL_WIN threw: no screen", engine::LogType::Error));
}

TEST_F(EventControllerTest, RaiseWithoutDispatcherIsDropped) {
    // There is no dispatcher at this point; neither call may throw.
    EventController::RaiseEvent("E");
    EventController::RaiseEventDelay(0.1f, "E");
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(EventControllerTest, TwoDispatchersInOneSceneThrow) {
    // The scope opens and closes inside the lambda, so an exception from either the calls or the
    // end of the scope lands in the try below.
    auto build = [this] {
        engine::Scene::ConstructionScope scope(scene);
        scene.CreateGameObject("one")->AddComponent<EventController>();
        scene.CreateGameObject("two")->AddComponent<EventController>();
    };
    try {
        build();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "More than 1 EventController on Scene");
    }
}

TEST_F(EventControllerTest, NewSceneDispatcherReplacesTheSurvivor) {
    EventController* first = nullptr;
    {
        engine::Scene::ConstructionScope scope(scene);
        first = scene.CreateGameObject("first")->AddComponent<EventController>();
        // Carries the first dispatcher across the load, so that the two meet in the new scene.
        first->m_IsDontDestroy = true;
    }
    Frames(1);  // the start step clears the check for the next load
    scene.Load(
        [](engine::Scene& s) { s.CreateGameObject("second")->AddComponent<EventController>(); });
    EventController* second = EventController::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    Frames(1);
    // Counted after a frame has run, by which time the first is gone: between dispatchers the
    // newcomer wins.
    EXPECT_EQ(scene.FindObjectsOfType<EventController>().size(), 1u);
}

TEST_F(EventControllerTest, StaticContainerComesFirstAndTheFirstOneSurvives) {
    Kavro::StaticObjectsContainer* container = nullptr;
    {
        engine::Scene::ConstructionScope build(scene);
        auto* root = scene.CreateGameObject("StaticObjects");
        container = root->AddComponent<Kavro::StaticObjectsContainer>();
        auto* parent = scene.CreateGameObject("Controllers", root->transform());
        // Probes under this parent are collected besides the dispatcher's own children, and ahead
        // of them: s awakes before a.
        container->staticControllersParent = parent->transform();
        AddProbe("s", parent->transform());
        auto* go = scene.CreateGameObject("EventController");
        dispatcher = go->AddComponent<EventController>();
        a = AddProbe("a", go->transform());
    }
    EXPECT_EQ(EventController::StaticObjects(), container);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"s.Awake", "a.Awake"}));

    Frames(1);
    scene.Load([](engine::Scene& sc) {
        sc.CreateGameObject("StaticObjects2")->AddComponent<Kavro::StaticObjectsContainer>();
        sc.CreateGameObject("EventController")->AddComponent<EventController>();
    });
    Frames(1);
    // The opposite of the rule for dispatchers: the container already there stays and the newly
    // loaded one goes.
    EXPECT_EQ(EventController::StaticObjects(), container) << "kept across the load";
    EXPECT_EQ(scene.FindObjectsOfType<Kavro::StaticObjectsContainer>().size(), 1u);
}

TEST_F(EventControllerTest, GroupsAreLocatedAnywhereInTheScene) {
    Group* group = nullptr;
    {
        engine::Scene::ConstructionScope build(scene);
        scene.CreateGameObject("EventController")->AddComponent<EventController>();
        auto* deep = scene.CreateGameObject("ui");
        deep = scene.CreateGameObject("x", deep->transform());
        deep = scene.CreateGameObject("y", deep->transform());
        // Four levels down and under a different root from the dispatcher, so neither the depth
        // limit nor the parentage that binds listeners applies to groups.
        group = scene.CreateGameObject("g", deep->transform())->AddComponent<Group>();
    }
    EXPECT_EQ(Kavro::Pool::Get<Group>(), group);
}

TEST_F(EventControllerTest, ConsentGateHoldsEveryStepUntilAnswered) {
    Gate* gate = nullptr;
    {
        engine::Scene::ConstructionScope build(scene);
        gate = scene.CreateGameObject("Consent")->AddComponent<Gate>();
        BuildDispatcher();
    }
    EXPECT_TRUE(a->located) << "registries fill before the gate";
    EXPECT_TRUE(g_Calls.empty());
    // While waiting, the dispatcher's own object is switched off, and the answer switches it on
    // again.
    EXPECT_FALSE(dispatcher->gameObject()->activeSelf());
    EventController::RaiseEvent("early");
    Frames(2);
    EXPECT_TRUE(g_Calls.empty());

    ASSERT_TRUE(gate->answer);
    gate->answer();
    EXPECT_TRUE(dispatcher->gameObject()->activeSelf());
    // Awake runs inside answer(), with no frame in between. The "early" event is absent, so events
    // raised during the wait are dropped, not queued.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "b.Awake"}));
    Frames(1);
    // Index 2 is the first entry after the two Awake calls.
    EXPECT_EQ(g_Calls[2], "a.Start");
}

TEST_F(EventControllerTest, DelayedRaiseWaitsScaledTime) {
    BuildDispatcher();
    Frames(1);
    g_Calls.clear();
    // At half speed a frame of 0.1 s adds 0.05 s of game time, so the 0.5 s delay takes ten
    // frames.
    engine::Time::set_timeScale(0.5f);
    EventController::RaiseEventDelay(0.5f, "later", EventParam(nullptr, 3));
    a->onEvent = [](std::string_view) {};
    int frames = 0;
    // The cap of 200 frames ends the loop if the event never comes.
    while (std::find(g_Calls.begin(), g_Calls.end(), "a:later") == g_Calls.end() && frames < 200) {
        Frames(1, 0.1f);
        ++frames;
    }
    // The scale is static and would otherwise slow the tests that follow.
    engine::Time::set_timeScale(1.0f);
    // 0.5 s of game time at half speed: ten frames of 0.1 s real time.
    EXPECT_GE(frames, 10);
    // One extra frame is allowed for rounding in the summed steps.
    EXPECT_LE(frames, 11);
}

TEST_F(EventControllerTest, AwakeAndStartAreLogged) {
    // Must exist before the build, as the Awake line is logged while the dispatcher is being set
    // up.
    testing_support::LogCapture log;
    BuildDispatcher();
    Frames(1);
    EXPECT_TRUE(log.Contains("EventController Awake", engine::LogType::Log));
    EXPECT_TRUE(log.Contains("EventController Start", engine::LogType::Log));
}

}  // namespace
