// A lazily created global behaviour: `class Foo : public Singleton<Foo>`, then
// `Foo::Instance()` anywhere.
//
// The first call takes the first Foo in the loaded scene, or, when there is none, makes an
// object "(singleton) Kavro::Foo" with a Foo on it that survives scene loads. Once an
// instance has been destroyed (the process is shutting down) Instance() returns null and
// creates nothing, so that late callers in teardown do not resurrect it.
#pragma once

#include <mutex>
#include <vector>

#include "framework/TypeName.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace Kavro {

template <typename T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (applicationIsQuitting) return nullptr;
        std::lock_guard<std::mutex> hold(_lock);
        if (_instance) return _instance.get();
        engine::Scene* scene = engine::Scene::Active();
        if (!scene) return nullptr;
        const std::vector<T*> found = scene->FindObjectsOfType<T>();
        if (!found.empty()) _instance = found.front();
        if (found.size() <= 1 && !_instance) {
            engine::GameObject* go = scene->CreateGameObject("(singleton) " + TypeName<T>());
            _instance = go->template AddComponent<T>();
            engine::DontDestroyOnLoad(go);
        }
        return _instance.get();
    }
    static T* instance() { return Instance(); }

    static bool IsQuitting() { return applicationIsQuitting; }
    // Forgets the instance and the quitting flag (tests).
    static void ResetForTests() {
        _instance = nullptr;
        applicationIsQuitting = false;
    }

    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace Kavro
