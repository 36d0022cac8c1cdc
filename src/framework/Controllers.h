// The registry of controllers: one scene behaviour per type, found by type from anywhere.
//
// Controllers register themselves (`Controllers::Add<DataController>(this)`) in their
// LocateController step; everything else finds them with `Controllers::Get<T>()`. The registry
// refers to the behaviours without owning them: the scene owns them, and an entry whose
// object was destroyed reads as null.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "platform/app/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace Kavro {

class Controllers {
public:
    // Stores `controller` under T, replacing any earlier entry. A null is logged and stored
    // all the same, so that a later Get<T> reads null rather than a stale controller.
    template <typename T>
    static void Add(T* controller) {
        if (!controller) engine::Log::Error("add null controller");
        Dict()[std::type_index(typeid(T))] = engine::Ref<engine::Object>(controller);
    }

    // The controller stored under T; null when none is, when it was destroyed, or when the
    // stored object is not a T.
    template <typename T>
    static T* Get() {
        engine::Object* found = Find(std::type_index(typeid(T)));
        return found ? dynamic_cast<T*>(found) : nullptr;
    }

    // Forgets every entry (tests, and a scene that is torn down for good).
    static void Clear();

private:
    static engine::Object* Find(std::type_index type);
    // Made on first use, so that registrations from any static context find it ready.
    static std::unordered_map<std::type_index, engine::Ref<engine::Object>>& Dict();
};

}  // namespace Kavro
