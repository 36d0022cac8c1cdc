// The loaded scene: its root objects, searches by type, deferred destruction, and the
// per-object steps of every behaviour, frame by frame.
//
// A frame (RunFrame, then RunEndOfFrame):
//   1. the clock advances (Time::BeginFrame),
//   2. Start, for behaviours that have not started and are active and enabled,
//   3. FixedUpdate, once per fixed step due,
//   4. Update, then the tweens (TweenManager::Update), then the routines that are due,
//   5. LateUpdate,
//   (the caller renders here)
//   6. end-of-frame routines, then OnEndOfFrame,
//   7. objects destroyed during the frame get OnDisable and OnDestroy and are freed.
// Behaviours made during a step wake at once (or when their builder finishes) and start in
// the next frame's Start step. Behaviours destroyed during a step get no further steps.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace engine {

class Scene {
public:
    // A new scene becomes the active one until it is destroyed.
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Active() { return s_Active; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_Roots; }

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : m_Roots)
            if (T* t = root->GetComponentInChildren<T>(includeInactive);
                t && !root->destroyPending())
                return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : m_Roots)
            if (!root->destroyPending()) root->CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // A root by name, or a path "Root/Child/Grandchild"; active objects only.
    GameObject* Find(const std::string& path) const;
    GameObject* FindWithTag(const std::string& tag) const;

    // Keeps a root alive across Load().
    void DontDestroyOnLoad(GameObject* root);
    // Destroys every root not kept alive, then builds the new content.
    void Load(const std::function<void(Scene&)>& builder);
    GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);

    // While a scope is open, new behaviours wait to wake until it closes, so that a builder
    // can set their fields first.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Scene& s);
        // Wakes the new behaviours; a wake step that finds the scene broken may throw, and
        // the exception reaches whoever built the scene.
        ~ConstructionScope() noexcept(false);
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Scene& m_Scene;
        int m_UncaughtAtOpen;
    };

    void Destroy(Object* obj);
    void DestroyImmediate(Object* obj);

    void RunFrame(float unscaledDelta);
    void RunEndOfFrame();
    void Tick(float unscaledDelta) {
        RunFrame(unscaledDelta);
        RunEndOfFrame();
    }
    void ApplicationPause(bool pause);
    void ApplicationQuit();

    size_t behaviourCount() const { return m_LiveBehaviours; }
    // Real seconds until the next frame can do something without new input: 0 while
    // behaviours wait to start or a routine looks again every frame, else the time until the
    // first routine's wait is over (infinity when none runs).
    double SecondsUntilRoutineDue() const;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    void OnBehaviourAttached(Behaviour* b);
    void OnActiveChanged(GameObject* go, bool nowActive);
    void OnEnabledChanged(Behaviour* b);
    void ActivateBehaviour(Behaviour* b);
    void DeactivateBehaviour(Behaviour* b);
    void FinishConstruction();
    void DestroyNow(Object* obj);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CollectDisable(GameObject* go);
    static void CollectBehaviours(GameObject* go, std::vector<Ref<Behaviour>>& out);
    void CollectDestroy(GameObject* go, std::vector<Behaviour*>& out);
    void Unregister(Behaviour* b);
    void CompactBehaviours();
    void FlushDestroyed();
    std::unique_ptr<GameObject> TakeRoot(GameObject* go);
    void AddRoot(std::unique_ptr<GameObject> go);

    class IterationScope;

    static inline Scene* s_Active = nullptr;
    Scene* m_Previous = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
    std::vector<Behaviour*> m_Behaviours;
    std::vector<Ref<Behaviour>> m_PendingStart;
    std::vector<Ref<Behaviour>> m_PendingAwake;
    std::vector<Ref<Object>> m_DestroyQueue;
    size_t m_LiveBehaviours = 0;
    int m_ConstructionDepth = 0;
    int m_IterationDepth = 0;
    bool m_HasHoles = false;
    bool m_TearingDown = false;
};

// The engine's global operations, on the active scene.
void Destroy(Object* obj);
void DestroyImmediate(Object* obj);
void DontDestroyOnLoad(GameObject* root);
GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);

}  // namespace engine
