// The per-object steps, searches, loading and deferred destruction of the scene.
#include "platform/core/Scene.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/app/Log.h"
#include "platform/core/Guard.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace engine {

// Drives behaviours through waking, starting, per-frame steps and destruction, and owns the root
// objects they hang from. A behaviour reaches ActivateBehaviour at once, or by way of
// m_PendingAwake while a ConstructionScope is open; waking enters it in m_Behaviours and
// m_PendingStart, from which RunFrame starts and steps it. Destroy only marks and queues;
// RunEndOfFrame drains the queue, then closes the holes Unregister left in m_Behaviours. Scenes
// nest: each remembers the one active before it and puts that back on destruction if it is still
// the active one itself.
Scene::Scene() : m_Previous(s_Active) {
    s_Active = this;
}

// Roots go from the back, each with its full OnDisable and OnDestroy round. The list is read
// afresh every turn because those handlers may add or remove roots.
Scene::~Scene() {
    m_TearingDown = true;
    while (!m_Roots.empty()) DestroyGameObjectNow(m_Roots.back().get());
    // The running tweens belong to the game in this scene; none may outlive it.
    if (!m_Previous) TweenManager::Clear();
    // Comes last, so handlers run by the teardown still reach this scene through Active().
    if (s_Active == this) s_Active = m_Previous;
}

// The parent's child list or m_Roots owns the new object; the returned pointer is only borrowed.
GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* raw = go.get();
    if (parent) {
        raw->m_Transform->m_Parent = parent;
        // An object made under an inactive branch starts inactive, so behaviours attached to it do
        // not wake before the branch is activated.
        raw->m_ActiveInHierarchy = parent->gameObject()->activeInHierarchy();
        parent->m_Children.push_back(std::move(go));
    } else {
        m_Roots.push_back(std::move(go));
    }
    raw->MarkTreeChanged();
    return raw;
}

// "A/B/C" splits into the root name "A" and the rest "B/C", which Transform::Find walks. Roots
// that share a name are tried in turn until one leads to an active object.
GameObject* Scene::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (const auto& r : m_Roots) {
        if (r->name() != rootName || r->destroyPending()) continue;
        GameObject* found = r.get();
        if (slash != std::string::npos) {
            Transform* t = r->transform()->Find(path.substr(slash + 1));
            found = t ? t->gameObject() : nullptr;
        }
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    // Gathers the transforms of the whole scene before testing a tag, so an early match costs as
    // much as a late one.
    for (Transform* t : FindObjectsOfType<Transform>())
        if (t->gameObject()->CompareTag(tag)) return t->gameObject();
    return nullptr;
}

void Scene::DontDestroyOnLoad(GameObject* root) {
    if (!root) return;
    // The mark goes on the topmost ancestor, because Load looks at it on roots only; passing a
    // nested object therefore keeps its whole tree.
    root->transform()->root()->gameObject()->m_Persistent = true;
}

void Scene::Load(const std::function<void(Scene&)>& builder) {
    // Picked out first, since each destruction erases from m_Roots and would upset a walk over it.
    std::vector<GameObject*> doomed;
    for (const auto& r : m_Roots)
        if (!r->m_Persistent) doomed.push_back(r.get());
    for (GameObject* go : doomed) DestroyGameObjectNow(go);
    // Opened after the old roots are gone; the builder's behaviours wake when it closes at the end
    // of this function.
    ConstructionScope scope(*this);
    builder(*this);
}

GameObject* Scene::Instantiate(const Template& tmpl, Transform* parent) {
    if (!tmpl) return nullptr;
    // Closes before the caller gets the pointer, so the new active behaviours are already awake by
    // then, unless an outer scope is open and they wait for that one.
    ConstructionScope scope(*this);
    return tmpl(parent);
}

// Remembers how many exceptions were in flight at opening. Opened at 1 and closed at 1, the
// builder succeeded during some other unwinding; closed at 2, the builder itself threw.
Scene::ConstructionScope::ConstructionScope(Scene& s)
    : m_Scene(s), m_UncaughtAtOpen(std::uncaught_exceptions()) {
    ++m_Scene.m_ConstructionDepth;
}

Scene::ConstructionScope::~ConstructionScope() noexcept(false) {
    // Only the outermost scope wakes anything: going from depth 2 to 1 returns here, and the queue
    // stays for the scope around it.
    if (--m_Scene.m_ConstructionDepth != 0) return;
    if (std::uncaught_exceptions() > m_UncaughtAtOpen) {
        // The builder failed: wake nothing (a second exception here would end the process).
        m_Scene.m_PendingAwake.clear();
        return;
    }
    m_Scene.FinishConstruction();
}

void Scene::FinishConstruction() {
    // Waking may build more objects; those join the queue and wake in this same pass.
    try {
        // The size is read each turn because an Awake that instantiates a template enters this
        // function again, works through the same queue and clears it; this loop then sees size 0
        // and ends.
        for (size_t i = 0; i < m_PendingAwake.size(); ++i) {
            Behaviour* b = m_PendingAwake[i].get();
            // Behaviours of inactive objects fall out of the queue here; OnActiveChanged wakes
            // them when their object is activated.
            if (b && b->gameObject()->activeInHierarchy()) ActivateBehaviour(b);
        }
    } catch (...) {
        // Emptied before rethrowing, or the leftovers would wake when some later scope closes.
        m_PendingAwake.clear();
        throw;
    }
    m_PendingAwake.clear();
}

// Inside a scope even behaviours of inactive objects are queued, since the builder may still
// activate them. Outside one, a behaviour on an inactive object is recorded nowhere and waits for
// OnActiveChanged.
void Scene::OnBehaviourAttached(Behaviour* b) {
    if (m_ConstructionDepth > 0) {
        m_PendingAwake.emplace_back(b);
    } else if (b->gameObject()->activeInHierarchy()) {
        ActivateBehaviour(b);
    }
}

// May be called repeatedly: m_Awakened lets Awake run once, and m_EnabledCalled lets OnEnable run
// once per enabling. A disabled behaviour on an active object still gets Awake, but no OnEnable.
void Scene::ActivateBehaviour(Behaviour* b) {
    if (b->destroyPending() || b->IsDestroyed()) return;
    if (!b->m_Awakened) {
        b->m_Awakened = true;
        // The slot in m_Behaviours, kept so that Unregister finds it without searching.
        b->m_SceneIndex = static_cast<int>(m_Behaviours.size());
        m_Behaviours.push_back(b);
        ++m_LiveBehaviours;
        m_PendingStart.emplace_back(b);
        // Awake may destroy its own behaviour, so the weak handle decides whether b may still be
        // read.
        Ref<Behaviour> alive(b);
        // Called without Guarded, so an exception passes through FinishConstruction to whoever
        // built the scene.
        b->Awake();
        if (!alive) return;
    }
    // Tested after Awake, which may itself have disabled the behaviour or deactivated its object.
    if (b->m_Enabled && b->gameObject()->activeInHierarchy() && !b->m_EnabledCalled) {
        b->m_EnabledCalled = true;
        Guarded(b, "OnEnable", [b] { b->OnEnable(); });
    }
}

// Pairs each OnDisable with an earlier OnEnable. The flag drops before the call, so a nested
// deactivation from inside OnDisable returns at once.
void Scene::DeactivateBehaviour(Behaviour* b) {
    if (!b->m_EnabledCalled) return;
    b->m_EnabledCalled = false;
    Guarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void Scene::OnActiveChanged(GameObject* go, bool nowActive) {
    // Index walk: a step may add components to this very object.
    for (size_t i = 0; i < go->m_Components.size(); ++i) {
        Component* c = go->m_Components[i].get();
        if (!c->IsBehaviour() || c->m_DestroyPending) continue;
        auto* b = static_cast<Behaviour*>(c);
        if (nowActive) {
            // Not yet awake and still being built: queued, so the builder can finish setting
            // fields before Awake.
            if (!b->m_Awakened && m_ConstructionDepth > 0) {
                m_PendingAwake.emplace_back(b);
            } else {
                ActivateBehaviour(b);
            }
        } else {
            DeactivateBehaviour(b);
            b->StopAllRoutines();
        }
        if (go->m_ActiveInHierarchy != nowActive) return;  // the step flipped it back
    }
}

void Scene::OnEnabledChanged(Behaviour* b) {
    // Nothing to do on an inactive object: ActivateBehaviour reads m_Enabled when the object is
    // activated.
    if (!b->gameObject()->activeInHierarchy() || b->m_DestroyPending) return;
    if (b->m_Enabled) {
        if (!b->m_Awakened && m_ConstructionDepth > 0) {
            m_PendingAwake.emplace_back(b);
        } else {
            ActivateBehaviour(b);
        }
    } else {
        DeactivateBehaviour(b);
    }
}

// Marks now and frees in FlushDestroyed. For an object, every behaviour in its tree is doomed,
// inactive ones too, which keeps them out of the remaining steps of the frame.
void Scene::Destroy(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->m_DestroyPending) return;
        go->m_DestroyPending = true;
        for (Behaviour* b : go->GetComponentsInChildren<Behaviour>(true)) b->m_Doomed = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        // A transform cannot be destroyed apart from its object, so the request is ignored.
        if (c->m_DestroyPending || dynamic_cast<Transform*>(c)) return;
        c->m_DestroyPending = true;
        if (c->IsBehaviour()) static_cast<Behaviour*>(c)->m_Doomed = true;
    }
    // Queued as a weak handle: if a parent's destruction frees the object first, the entry reads
    // null and is skipped.
    m_DestroyQueue.emplace_back(obj);
}

// Runs the handlers and frees the object before returning, so the caller's pointers into that tree
// must not be used afterwards.
void Scene::DestroyImmediate(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    DestroyNow(obj);
}

void Scene::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (!dynamic_cast<Transform*>(c)) DestroyComponentNow(c);
    }
}

void Scene::CollectDisable(GameObject* go) {
    // Collect first, then call: an OnDisable may add, move or destroy objects of this tree.
    std::vector<Ref<Behaviour>> doomed;
    CollectBehaviours(go, doomed);
    for (auto& r : doomed)
        if (Behaviour* b = r.get()) {
            DeactivateBehaviour(b);
            b->StopAllRoutines();
        }
}

void Scene::CollectBehaviours(GameObject* go, std::vector<Ref<Behaviour>>& out) {
    for (const auto& c : go->m_Components)
        if (c->IsBehaviour()) out.emplace_back(static_cast<Behaviour*>(c.get()));
    for (const auto& child : go->m_Transform->m_Children) CollectBehaviours(child.get(), out);
}

// Takes only awakened behaviours: one that never had Awake gets no OnDestroy.
void Scene::CollectDestroy(GameObject* go, std::vector<Behaviour*>& out) {
    for (const auto& c : go->m_Components)
        if (c->IsBehaviour() && static_cast<Behaviour*>(c.get())->m_Awakened)
            out.push_back(static_cast<Behaviour*>(c.get()));
    for (const auto& child : go->m_Transform->m_Children) CollectDestroy(child.get(), out);
}

// Runs all OnDisable calls of the tree, then all OnDestroy calls, then frees it. Any handler may
// free this object itself, so `alive` is checked after each round.
void Scene::DestroyGameObjectNow(GameObject* go) {
    Ref<GameObject> alive(go);
    go->m_DestroyPending = true;
    ++go->m_BusyDepth;  // never lowered: the object is freed below
    CollectDisable(go);
    if (!alive) return;
    std::vector<Behaviour*> awake;
    // Collected after the OnDisable round, so behaviours woken by it are included.
    CollectDestroy(go, awake);
    std::vector<Ref<Behaviour>> refs(awake.begin(), awake.end());
    for (auto& r : refs)
        if (Behaviour* b = r.get()) {
            // One made under this tree during an OnDisable is disabled before it is destroyed.
            DeactivateBehaviour(b);
            b->StopAllRoutines();
            if (!r) continue;
            // Leaves the step list before OnDestroy runs, so no later step reaches a behaviour
            // that has been torn down.
            Unregister(b);
            Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
    if (!alive) return;
    // Anything still registered below (added during OnDestroy) leaves the step lists too.
    for (Behaviour* b : go->GetComponentsInChildren<Behaviour>(true)) Unregister(b);
    // Ownership is taken out of the parent or the root list first, so the destructors run when no
    // list holds the object any more.
    std::unique_ptr<GameObject> owned =
        go->m_Transform->m_Parent ? go->m_Transform->m_Parent->DetachChild(go) : TakeRoot(go);
    owned.reset();
}

void Scene::DestroyComponentNow(Component* c) {
    // Read up front, because c is gone after the erase while its object is still needed.
    GameObject* go = c->gameObject();
    if (c->IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        Ref<Behaviour> alive(b);
        DeactivateBehaviour(b);
        b->StopAllRoutines();
        if (!alive) return;
        if (b->m_Awakened) {
            Unregister(b);
            Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
        if (!alive) return;
    }
    auto& comps = go->m_Components;
    // Searched only now, since the handlers above may have added or removed components and shifted
    // positions.
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
    go->MarkTreeChanged();
}

// Leaves a null instead of erasing, so a walk in progress keeps its positions: [A, B, C] without B
// becomes [A, null, C], and C keeps index 2. Index -1 means not registered, which makes a second
// call harmless.
void Scene::Unregister(Behaviour* b) {
    if (b->m_SceneIndex < 0) return;
    m_Behaviours[static_cast<size_t>(b->m_SceneIndex)] = nullptr;
    b->m_SceneIndex = -1;
    --m_LiveBehaviours;
    m_HasHoles = true;
}

// Turns [A, null, C] into [A, C] and C's index from 2 into 1. It holds off while any
// IterationScope is open, since shrinking the list would break the fixed bound of ForEachRunnable.
void Scene::CompactBehaviours() {
    if (!m_HasHoles || m_IterationDepth > 0) return;
    std::erase(m_Behaviours, nullptr);
    for (size_t i = 0; i < m_Behaviours.size(); ++i)
        m_Behaviours[i]->m_SceneIndex = static_cast<int>(i);
    m_HasHoles = false;
}

// Returns null if the object is not a root. Otherwise the caller owns it and must place it
// elsewhere, or it is freed.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* go) {
    auto it =
        std::find_if(m_Roots.begin(), m_Roots.end(), [go](const auto& r) { return r.get() == go; });
    if (it == m_Roots.end()) return nullptr;
    auto owned = std::move(*it);
    m_Roots.erase(it);
    return owned;
}

void Scene::AddRoot(std::unique_ptr<GameObject> go) {
    m_Roots.push_back(std::move(go));
}

namespace {

// Walks by index because a step may append and reallocate the list. Callers hold an
// IterationScope, which keeps the list from shrinking below `n`.
template <typename F>
void ForEachRunnable(const std::vector<Behaviour*>& list, F&& step) {
    // Behaviours woken during the walk are appended past `n` and join next frame.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Behaviour* b = list[i];
        if (b) step(b);
    }
}

}  // namespace

// Keeps the scene marked as walked for the scope, however the scope is left: a walk that
// ended early must not stop deferred destruction for good.
class Scene::IterationScope {
public:
    explicit IterationScope(Scene& s) : m_Scene(s) { ++m_Scene.m_IterationDepth; }
    ~IterationScope() { --m_Scene.m_IterationDepth; }
    IterationScope(const IterationScope&) = delete;
    IterationScope& operator=(const IterationScope&) = delete;

private:
    Scene& m_Scene;
};

void Scene::RunFrame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    Clock::OnFrame(unscaledDelta);
    const IterationScope walking(*this);
    std::vector<Ref<Behaviour>> starting;
    // Swapped out, so behaviours woken by a Start land in the emptied m_PendingStart and not in
    // the vector being walked.
    starting.swap(m_PendingStart);
    for (auto& r : starting) {
        Behaviour* b = r.get();
        if (!b || b->m_Started || b->m_Doomed) continue;
        if (!b->m_EnabledCalled) {
            m_PendingStart.push_back(r);  // starts once it is active and enabled
            continue;
        }
        b->m_Started = true;
        Guarded(b, "Start", [b] { b->Start(); });
    }
    for (int steps = Time::FixedStepsDue(); steps > 0; --steps) {
        Time::FixedStep();
        ForEachRunnable(m_Behaviours, [](Behaviour* b) {
            if (b->m_Started && b->m_EnabledCalled && !b->m_Doomed)
                Guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); });
        });
    }
    // Behaviours woken during the Start step are already in this list; m_Started holds them back
    // until they have had their own Start.
    ForEachRunnable(m_Behaviours, [](Behaviour* b) {
        if (b->m_Started && b->m_EnabledCalled && !b->m_Doomed)
            Guarded(b, "Update", [b] { b->Update(); });
    });
    TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime());
    ForEachRunnable(m_Behaviours, [](Behaviour* b) {
        // Does not ask for m_EnabledCalled: disabling a behaviour leaves its routines running,
        // whereas deactivating its object stops them in OnActiveChanged.
        if (b->HasRoutines() && !b->m_Doomed) b->TickRoutines(RoutinePhase::Update);
    });
    ForEachRunnable(m_Behaviours, [](Behaviour* b) {
        if (b->m_Started && b->m_EnabledCalled && !b->m_Doomed)
            Guarded(b, "LateUpdate", [b] { b->LateUpdate(); });
    });
}

double Scene::SecondsUntilRoutineDue() const {
    // Behaviours that start in the next frame (those of inactive objects wait for activation).
    if (!m_PendingAwake.empty()) return 0.0;
    // Disabled or inactive entries do not count, or one of them would hold the answer at 0 for as
    // long as it waited.
    for (const Ref<Behaviour>& r : m_PendingStart)
        if (const Behaviour* b = r.get(); b && !b->m_Started && !b->m_Doomed && b->m_EnabledCalled)
            return 0.0;
    double soonest = std::numeric_limits<double>::infinity();
    for (const Behaviour* b : m_Behaviours) {
        if (!b || b->m_Doomed || !b->HasRoutines()) continue;
        // With waits of 2.5 and 0.4 seconds the result is 0.4; at 0 the search stops, as nothing
        // can be sooner.
        soonest = std::min(soonest, b->SecondsUntilRoutineDue());
        if (soonest <= 0.0) break;
    }
    return soonest;
}

void Scene::RunEndOfFrame() {
    {
        // Lives in its own block, because CompactBehaviours below does nothing while a scope is
        // open.
        const IterationScope walking(*this);
        ForEachRunnable(m_Behaviours, [](Behaviour* b) {
            if (b->HasRoutines() && !b->m_Doomed) b->TickRoutines(RoutinePhase::EndOfFrame);
        });
        ForEachRunnable(m_Behaviours, [](Behaviour* b) {
            if (b->m_Started && b->m_EnabledCalled && !b->m_Doomed)
                Guarded(b, "OnEndOfFrame", [b] { b->OnEndOfFrame(); });
        });
    }
    FlushDestroyed();
    CompactBehaviours();
}

void Scene::FlushDestroyed() {
    // Destroying can queue more destruction (OnDestroy handlers); drain until empty.
    while (!m_DestroyQueue.empty()) {
        std::vector<Ref<Object>> queue;
        // Swapped out, so a Destroy call from a handler fills a fresh queue that the outer loop
        // picks up next.
        queue.swap(m_DestroyQueue);
        for (auto& r : queue)
            if (Object* o = r.get()) DestroyNow(o);
    }
}

// Asks for OnEnable but not for Start, so a behaviour woken this frame is told as well.
void Scene::ApplicationPause(bool pause) {
    const IterationScope walking(*this);
    ForEachRunnable(m_Behaviours, [pause](Behaviour* b) {
        if (b->m_EnabledCalled && !b->m_Doomed)
            Guarded(b, "OnApplicationPause", [b, pause] { b->OnApplicationPause(pause); });
    });
}

void Scene::ApplicationQuit() {
    const IterationScope walking(*this);
    ForEachRunnable(m_Behaviours, [](Behaviour* b) {
        if (b->m_EnabledCalled && !b->m_Doomed)
            Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    });
}

// Goes to the active scene's queue; with no active scene the request is dropped.
void Destroy(Object* obj) {
    if (Scene* s = Scene::Active()) s->Destroy(obj);
}
void DestroyImmediate(Object* obj) {
    if (Scene* s = Scene::Active()) s->DestroyImmediate(obj);
}
void DontDestroyOnLoad(GameObject* root) {
    if (root && root->scene()) root->scene()->DontDestroyOnLoad(root);
}
GameObject* Instantiate(const Template& tmpl, Transform* parent) {
    // The parent decides the scene, so the copy joins its parent's scene even while another one is
    // active.
    Scene* s = parent ? parent->gameObject()->scene() : Scene::Active();
    return s ? s->Instantiate(tmpl, parent) : nullptr;
}

}  // namespace engine
