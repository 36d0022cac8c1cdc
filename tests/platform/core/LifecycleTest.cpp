// The order of the engine's per-object steps, recorded by a test behaviour; faults in a
// step and tree edits made while the tree is walked.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "support/LogCapture.h"
#include "support/TestScene.h"

namespace {

using engine::GameObject;

// Records the engine's steps as "id.Step" strings in one shared list and compares that list with
// the exact order expected. Recorder behaviours write the entries, Make builds them in the
// fixture's scene, and Frames drives the loop. Tests usually build objects, clear the list, then
// cause one change, so that only its consequences are compared. Callbacks on a recorder let a test
// destroy, create, move or throw from inside a step, which is where the order is easiest to upset.
std::vector<std::string> g_Log;

// The steps that have a callback write their entry before calling it, so a callback that throws or
// destroys its own object still leaves the step in the list.
class Recorder : public engine::Behaviour {
public:
    std::string id;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onDisable;

    void Awake() override {
        g_Log.push_back(id + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { g_Log.push_back(id + ".OnEnable"); }
    void Start() override { g_Log.push_back(id + ".Start"); }
    // Off by default, because the number of fixed steps in a frame depends on the two time steps
    // and would disturb the exact lists of the other tests.
    bool logFixed = false;
    void FixedUpdate() override {
        if (logFixed) g_Log.push_back(id + ".FixedUpdate");
    }
    void Update() override {
        g_Log.push_back(id + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_Log.push_back(id + ".LateUpdate"); }
    void OnEndOfFrame() override { g_Log.push_back(id + ".EndOfFrame"); }
    void OnDisable() override {
        g_Log.push_back(id + ".OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override { g_Log.push_back(id + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_Log.push_back(id + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_Log.push_back(id + ".Quit"); }
};

class LifecycleTest : public testing_support::SceneTest {
protected:
    // The list is global, so entries from an earlier test would otherwise still be in it.
    LifecycleTest() { g_Log.clear(); }
    // Built like a template, so that the id is set before Awake.
    Recorder* Make(const std::string& id, engine::Transform* parent = nullptr) {
        // Waking is held back until the scope closes as Make returns. An outer scope or an
        // inactive parent delays it further; otherwise a callback set on the returned recorder is
        // too late for Awake.
        engine::Scene::ConstructionScope build(scene);
        auto* r = GameObject::Create(id, parent)->AddComponent<Recorder>();
        r->id = id;
        return r;
    }
};

using Steps = std::vector<std::string>;

TEST_F(LifecycleTest, FrameStepsRunInDocumentedOrder) {
    Recorder* a = nullptr;
    {
        // Make opens a scope of its own inside this one, and the object has woken by the time the
        // outer scope closes, without a frame being run.
        engine::Scene::ConstructionScope build(scene);
        a = Make("a");
    }
    EXPECT_EQ(g_Log, (Steps{"a.Awake", "a.OnEnable"}));
    g_Log.clear();
    a->logFixed = true;
    // Matches the length of a default test frame, so that one frame holds exactly one fixed step.
    engine::Time::set_fixedDeltaTime(1.0f / 60.0f);
    Frames(1);
    EXPECT_EQ(g_Log,
              (Steps{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.EndOfFrame"}));
    g_Log.clear();
    scene.ApplicationPause(true);
    scene.ApplicationPause(false);
    scene.ApplicationQuit();
    // Deactivating calls OnDisable at once; no frame is needed before the comparison.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(g_Log, (Steps{"a.Pause", "a.Resume", "a.Quit", "a.OnDisable"}));
}

TEST_F(LifecycleTest, BuilderFieldsAreSetBeforeAwake) {
    std::string seen;
    scene.Load([&](engine::Scene&) {
        Recorder* r = Make("built");
        // This is set after Make has returned and is still called, because Load holds back waking
        // until the whole builder has finished.
        r->onAwake = [&](Recorder& self) { seen = self.id; };
    });
    EXPECT_EQ(seen, "built");
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateWakesAtOnceAndStartsNextFrame) {
    Recorder* spawner = Make("spawner");
    bool spawned = false;
    spawner->onUpdate = [&](Recorder&) {
        // Without this guard each later Update would make another child and change the list
        // compared below.
        if (spawned) return;
        spawned = true;
        Make("child");
    };
    Frames(1);
    // Drops the first frame, in which the child was made and woken. The second frame then opens
    // with child.Start, ahead of both updates.
    g_Log.clear();
    Frames(1);
    EXPECT_EQ(g_Log, (Steps{"child.Start", "spawner.Update", "child.Update", "spawner.LateUpdate",
                            "child.LateUpdate", "spawner.EndOfFrame", "child.EndOfFrame"}));
}

TEST_F(LifecycleTest, ComponentDestroyedDuringItsOwnUpdateGetsNoFurtherSteps) {
    Recorder* doomed = Make("doomed");
    Recorder* other = Make("other");
    // Destroys only the component, not its object. OnDisable and OnDestroy wait for the end of the
    // frame, but LateUpdate and EndOfFrame are already skipped for it.
    doomed->onUpdate = [](Recorder& self) { engine::Destroy(&self); };
    engine::Ref<Recorder> ref(doomed);
    Frames(1);
    EXPECT_EQ(g_Log, (Steps{"doomed.Awake", "doomed.OnEnable", "other.Awake", "other.OnEnable",
                            "doomed.Start", "other.Start", "doomed.Update", "other.Update",
                            "other.LateUpdate", "other.EndOfFrame", "doomed.OnDisable",
                            "doomed.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_NE(other->gameObject(), nullptr);
    EXPECT_EQ(scene.behaviourCount(), 1u);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    // Closing the scope in Make does not wake the recorder, since its parent is inactive; even
    // Awake waits for the activation.
    Recorder* r = Make("late", holder->transform());
    EXPECT_TRUE(g_Log.empty());
    Frames(2);
    EXPECT_TRUE(g_Log.empty());
    holder->SetActive(true);
    Frames(1);
    EXPECT_EQ(g_Log, (Steps{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                            "late.LateUpdate", "late.EndOfFrame"}));
    EXPECT_TRUE(r->started());
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButDoesNotStartUntilEnabled) {
    GameObject* go = GameObject::Create("go");
    // Keeps Awake from running inside AddComponent, so the id and the disabled flag are in place
    // first. This does the work that the construction scope does in Make.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->id = "r";
    r->set_enabled(false);
    go->SetActive(true);
    Frames(1);
    // Awake needs only an active object, while OnEnable and Start also need the behaviour to be
    // enabled.
    EXPECT_EQ(g_Log, (Steps{"r.Awake"}));
    r->set_enabled(true);
    Frames(1);
    // Awake is listed once: enabling later continues from OnEnable and does not wake the behaviour
    // again.
    EXPECT_EQ(g_Log, (Steps{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                            "r.EndOfFrame"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildrenAfterDisablingAll) {
    Recorder* parent = Make("p");
    Make("c", parent->transform());
    Frames(1);
    g_Log.clear();
    engine::Destroy(parent->gameObject());
    EXPECT_TRUE(g_Log.empty()) << "destruction waits for the end of the frame";
    Frames(1);
    // The whole branch is disabled before anything in it is destroyed, and in both passes the
    // parent comes before the child.
    EXPECT_EQ(g_Log, (Steps{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(LifecycleTest, ObjectThatNeverWokeGetsNoOnDestroy) {
    GameObject* go = GameObject::Create("sleeper");
    go->SetActive(false);
    Make("never", go->transform());
    // Takes effect without a frame. OnDestroy is the counterpart of Awake, so a recorder that
    // never woke stays silent.
    engine::DestroyImmediate(go);
    EXPECT_TRUE(g_Log.empty());
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroy) {
    GameObject* go = GameObject::Create("target");
    auto* r = go->AddComponent<Recorder>();
    engine::Ref<GameObject> goRef(go);
    engine::Ref<Recorder> compRef(r);
    // A reference converted to the base type follows the same object and must also turn null when
    // that object is destroyed.
    engine::Ref<engine::Behaviour> baseRef = compRef;
    EXPECT_EQ(goRef.get(), go);
    EXPECT_EQ(baseRef.get(), r);
    engine::Destroy(go);
    EXPECT_TRUE(goRef) << "still alive until the end of the frame";
    Frames(1);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(goRef == nullptr);
}

TEST_F(LifecycleTest, PersistentRootsSurviveLoad) {
    GameObject* keep = GameObject::Create("keep");
    engine::DontDestroyOnLoad(keep);
    engine::Ref<GameObject> keepRef(keep);
    engine::Ref<GameObject> dropRef(GameObject::Create("drop"));
    scene.Load([](engine::Scene& s) { s.CreateGameObject("fresh"); });
    EXPECT_TRUE(keepRef);
    // Load destroys the unmarked root itself; no frame runs between the call and this check.
    EXPECT_FALSE(dropRef);
    EXPECT_NE(scene.Find("fresh"), nullptr);
}

TEST_F(LifecycleTest, InstantiateBuildsFromTemplateAndWakesAfter) {
    // Both Make calls close their own scopes inside the template, yet nothing may wake until
    // Instantiate has the finished tree. The outer object then wakes and is enabled before the
    // inner one.
    engine::Template tmpl = [this](engine::Transform* parent) {
        Recorder* r = Make("made", parent);
        Make("inner", r->transform());
        EXPECT_TRUE(g_Log.empty()) << "nothing wakes while the template builds";
        return r->gameObject();
    };
    GameObject* parent = GameObject::Create("parent");
    GameObject* made = engine::Instantiate(tmpl, parent->transform());
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    EXPECT_EQ(g_Log, (Steps{"made.Awake", "made.OnEnable", "inner.Awake", "inner.OnEnable"}));
}

TEST_F(LifecycleTest, AThrowingStepIsLoggedAndTheFrameGoesOn) {
    testing_support::LogCapture logs;
    Recorder* faulty = Make("faulty");
    Recorder* other = Make("other");
    Recorder* doomed = Make("doomed");
    faulty->onUpdate = [](Recorder&) { throw std::runtime_error("broken board"); };
    Frames(1);
    EXPECT_TRUE(
        logs.Contains("'faulty' (Recorder): Update threw: broken board", engine::LogType::Error));
    g_Log.clear();

    // Every frame: the others' steps still run, and so does deferred destruction.
    engine::Destroy(doomed->gameObject());
    Frames(1);
    // The throw ends only that one step: the faulty recorder still gets LateUpdate and EndOfFrame
    // and stays enabled.
    EXPECT_EQ(g_Log, (Steps{"faulty.Update", "other.Update", "faulty.LateUpdate",
                            "other.LateUpdate", "faulty.EndOfFrame", "other.EndOfFrame",
                            "doomed.OnDisable", "doomed.OnDestroy"}));
    EXPECT_EQ(scene.behaviourCount(), 2u);
    // One error for each of the two frames, so a repeated fault is reported each time.
    EXPECT_EQ(logs.Count(engine::LogType::Error), 2);
    (void)other;
}

TEST_F(LifecycleTest, AThrowingTweenCallbackIsLoggedAndOtherTweensGoOn) {
    testing_support::LogCapture logs;
    Recorder* owner = Make("owner");
    float a = 0.0f;
    float b = 0.0f;
    // This tween ends at 0.1 s and throws on completion, while the second runs to 0.2 s. Twenty
    // frames last about 0.33 s, so the second must survive the throw to reach 1. The target
    // supplies the name in the log line.
    engine::Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.1f)
        ->SetTarget(owner)
        .OnComplete([] { throw std::runtime_error("no effect"); });
    engine::Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.2f);
    Frames(20);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_TRUE(logs.Contains("'owner' (Recorder): a tween callback threw: no effect",
                              engine::LogType::Error));
}

// Tree edits made by a step while the engine walks that part of the tree.
TEST_F(LifecycleTest, TreeEditsDuringAWalkLeaveTheTreeWhole) {
    struct Row {
        const char* name;
        std::function<void()> run;
    };
    const Row rows[] = {
        {"reparent in OnDisable is refused",
         [this] {
             testing_support::LogCapture logs;
             Recorder* parent = Make("p");
             Recorder* a = Make("a", parent->transform());
             Recorder* b = Make("b", parent->transform());
             GameObject* outside = GameObject::Create("outside");
             engine::Ref<Recorder> bRef(b);
             // Runs while the branch is being disabled, before b has had its turn. The move is
             // refused with one warning, so b is still disabled in its place and destroyed with
             // the parent.
             a->onDisable = [b, outside](Recorder&) {
                 b->transform()->SetParent(outside->transform());
             };
             Frames(1);
             g_Log.clear();
             engine::Destroy(parent->gameObject());
             Frames(1);
             EXPECT_EQ(g_Log, (Steps{"p.OnDisable", "a.OnDisable", "b.OnDisable", "p.OnDestroy",
                                     "a.OnDestroy", "b.OnDestroy"}));
             EXPECT_FALSE(bRef);
             EXPECT_EQ(outside->transform()->childCount(), 0);
             EXPECT_EQ(logs.Count(engine::LogType::Warning), 1);
         }},
        {"a child made in OnDisable dies with the tree",
         [this] {
             Recorder* parent = Make("p");
             bool made = false;
             parent->onDisable = [this, &made](Recorder& self) {
                 if (made) return;
                 made = true;
                 Make("late", self.transform());
             };
             Frames(1);
             g_Log.clear();
             engine::Destroy(parent->gameObject());
             Frames(1);
             // The late child arrives after the disabling pass has begun, so it wakes normally and
             // gets its own OnDisable and OnDestroy after the parent's OnDestroy.
             EXPECT_EQ(g_Log, (Steps{"p.OnDisable", "late.Awake", "late.OnEnable", "p.OnDestroy",
                                     "late.OnDisable", "late.OnDestroy"}));
             EXPECT_EQ(scene.behaviourCount(), 0u);
         }},
        {"DestroyImmediate of self in Update",
         [this] {
             Recorder* self = Make("self");
             Make("next");
             self->onUpdate = [](Recorder& r) { engine::DestroyImmediate(r.gameObject()); };
             Frames(1);
             g_Log.clear();
             Frames(1);
             // The neighbour after the destroyed object keeps its place in the walk and gets its
             // full set of steps in the following frame.
             EXPECT_EQ(g_Log, (Steps{"next.Update", "next.LateUpdate", "next.EndOfFrame"}));
             EXPECT_EQ(scene.behaviourCount(), 1u);
         }},
        {"reparent while a branch is deactivated is refused",
         [this] {
             testing_support::LogCapture logs;
             Recorder* parent = Make("p");
             Recorder* a = Make("a", parent->transform());
             Recorder* b = Make("b", parent->transform());
             a->onDisable = [b](Recorder&) { b->transform()->SetParent(nullptr); };
             g_Log.clear();
             // Deactivation walks the branch within this call, so the refused move can be checked
             // without running a frame.
             parent->gameObject()->SetActive(false);
             EXPECT_EQ(g_Log, (Steps{"p.OnDisable", "a.OnDisable", "b.OnDisable"}));
             EXPECT_EQ(b->transform()->parent(), parent->transform());
             EXPECT_EQ(logs.Count(engine::LogType::Warning), 1);
             // Outside the walk the same move is made.
             b->transform()->SetParent(nullptr);
             EXPECT_EQ(b->transform()->parent(), nullptr);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_Log.clear();
        // Loading an empty scene removes what the previous row left behind. That may itself add
        // entries, so the rows clear the list again before comparing it.
        scene.Load([](engine::Scene&) {});
        row.run();
    }
}

}  // namespace
