// The order of the engine's per-object steps, recorded by a test behaviour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestScene.h"

namespace {

using engine::GameObject;

std::vector<std::string> g_Log;

class Recorder : public engine::Behaviour {
public:
    std::string id;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;

    void Awake() override {
        g_Log.push_back(id + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { g_Log.push_back(id + ".OnEnable"); }
    void Start() override { g_Log.push_back(id + ".Start"); }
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
    void OnDisable() override { g_Log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_Log.push_back(id + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_Log.push_back(id + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_Log.push_back(id + ".Quit"); }
};

class LifecycleTest : public testing_support::SceneTest {
protected:
    LifecycleTest() { g_Log.clear(); }
    // Built like a template, so that the id is set before Awake.
    Recorder* Make(const std::string& id, engine::Transform* parent = nullptr) {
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
        engine::Scene::ConstructionScope build(scene);
        a = Make("a");
    }
    EXPECT_EQ(g_Log, (Steps{"a.Awake", "a.OnEnable"}));
    g_Log.clear();
    a->logFixed = true;
    engine::Time::set_fixedDeltaTime(1.0f / 60.0f);
    Frames(1);
    EXPECT_EQ(g_Log,
              (Steps{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.EndOfFrame"}));
    g_Log.clear();
    scene.ApplicationPause(true);
    scene.ApplicationPause(false);
    scene.ApplicationQuit();
    a->gameObject()->SetActive(false);
    EXPECT_EQ(g_Log, (Steps{"a.Pause", "a.Resume", "a.Quit", "a.OnDisable"}));
}

TEST_F(LifecycleTest, BuilderFieldsAreSetBeforeAwake) {
    std::string seen;
    scene.Load([&](engine::Scene&) {
        Recorder* r = Make("built");
        r->onAwake = [&](Recorder& self) { seen = self.id; };
    });
    EXPECT_EQ(seen, "built");
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateWakesAtOnceAndStartsNextFrame) {
    Recorder* spawner = Make("spawner");
    bool spawned = false;
    spawner->onUpdate = [&](Recorder&) {
        if (spawned) return;
        spawned = true;
        Make("child");
    };
    Frames(1);
    g_Log.clear();
    Frames(1);
    EXPECT_EQ(g_Log, (Steps{"child.Start", "spawner.Update", "child.Update", "spawner.LateUpdate",
                            "child.LateUpdate", "spawner.EndOfFrame", "child.EndOfFrame"}));
}

TEST_F(LifecycleTest, ComponentDestroyedDuringItsOwnUpdateGetsNoFurtherSteps) {
    Recorder* doomed = Make("doomed");
    Recorder* other = Make("other");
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
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->id = "r";
    r->set_enabled(false);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(g_Log, (Steps{"r.Awake"}));
    r->set_enabled(true);
    Frames(1);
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
    EXPECT_EQ(g_Log, (Steps{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(LifecycleTest, ObjectThatNeverWokeGetsNoOnDestroy) {
    GameObject* go = GameObject::Create("sleeper");
    go->SetActive(false);
    Make("never", go->transform());
    engine::DestroyImmediate(go);
    EXPECT_TRUE(g_Log.empty());
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroy) {
    GameObject* go = GameObject::Create("target");
    auto* r = go->AddComponent<Recorder>();
    engine::Ref<GameObject> goRef(go);
    engine::Ref<Recorder> compRef(r);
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
    EXPECT_FALSE(dropRef);
    EXPECT_NE(scene.Find("fresh"), nullptr);
}

TEST_F(LifecycleTest, InstantiateBuildsFromTemplateAndWakesAfter) {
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

}  // namespace
