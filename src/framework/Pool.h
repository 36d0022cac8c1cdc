// The shared pool: one instance per type, for records and for groups alike.
//
// Two kinds of entries:
// - records (`PlayerSecret`, `Game`, `GameConfig`, ...), owned by the pool through shared
//   ownership: `Pool::Set<Game>(std::make_shared<Game>())`. `Get<T>()` of a record type that
//   nobody stored makes a default one, stores it and returns it.
// - scene behaviours (groups, `SoundController`, `TutorialController`), which register
//   themselves with `Pool::Set<UIGroup>(this)`. The pool only refers to them (the scene owns
//   them); a destroyed one reads as null, and `Get<T>()` of a behaviour type that nobody
//   registered returns null, since a behaviour cannot exist outside a scene object.
// The returned raw pointers are for the duration of a call: an entry can be replaced.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace Kavro {

class Pool {
public:
    template <typename T>
    static constexpr bool IsSceneObject = std::is_base_of_v<engine::Object, T>;

    // A behaviour registering itself. A null logs "Cannot set null object to Pool".
    template <typename T>
    requires IsSceneObject<T>
    static void Set(T* t) { Set(&typeid(T), static_cast<engine::Object*>(t)); }
    // A record, shared with the pool. A null logs "Cannot set null object to Pool".
    template <typename T>
    requires(!IsSceneObject<T>) static void Set(std::shared_ptr<T> t) {
        Set(&typeid(T), std::move(t));
    }
    // The same with an explicit key type; a null type or object logs the error, stores nothing.
    static void Set(const std::type_info* type, engine::Object* obj);
    template <typename U>
    requires(!IsSceneObject<U>) static void Set(const std::type_info* type,
                                                std::shared_ptr<U> obj) {
        StoreRecord(type, std::static_pointer_cast<void>(std::move(obj)), &typeid(U));
    }

    // The instance stored under T, or null when there is none; never makes one, so that a
    // reader (the driver, a checksum) cannot change what the game later finds.
    template <typename T>
    static T* Peek() {
        const Entry* e = Find(std::type_index(typeid(T)));
        return e ? Cast<T>(*e) : nullptr;
    }

    // The instance stored under T (null when the stored object is not a T). See the header
    // comment for what happens when nothing is stored.
    template <typename T>
    static T* Get() {
        const std::type_index key(typeid(T));
        if (const Entry* e = Find(key)) return Cast<T>(*e);
        if constexpr (IsSceneObject<T>) {
            return nullptr;
        } else {
            static_assert(std::is_default_constructible_v<T>,
                          "Pool makes missing records with their parameterless constructor");
            auto made = std::make_shared<T>();
            T* raw = made.get();
            StoreRecord(&typeid(T), std::static_pointer_cast<void>(std::move(made)), &typeid(T));
            return raw;
        }
    }

    // A factory for T, called by every GetCreate<T>().
    template <typename T>
    requires(!IsSceneObject<T>) static void SetCreate(
        std::function<std::shared_ptr<T>()> functionCreate) {
        if (!functionCreate) {
            DictCreate().erase(std::type_index(typeid(T)));
            return;
        }
        DictCreate()[std::type_index(typeid(T))] = [f = std::move(functionCreate)] {
            return std::static_pointer_cast<void>(f());
        };
    }
    // A fresh T from the factory, or from T's parameterless constructor; never stored.
    template <typename T>
    requires(!IsSceneObject<T>) static std::shared_ptr<T> GetCreate() {
        auto& create = DictCreate();
        if (const auto it = create.find(std::type_index(typeid(T))); it != create.end())
            return std::static_pointer_cast<T>(it->second());
        return std::make_shared<T>();
    }

    static void ClearAll();        // instances and factories
    static void ClearAllSingle();  // instances only
    static void ClearAllCreate();  // factories only

private:
    struct Entry {
        std::shared_ptr<void> record;
        const std::type_info* recordType = nullptr;
        engine::Ref<engine::Object> object;
        bool isObject = false;
    };

    template <typename T>
    static T* Cast(const Entry& e) {
        if (e.isObject) {
            if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<T*>(e.object.get());
            return nullptr;
        }
        return *e.recordType == typeid(T) ? static_cast<T*>(e.record.get()) : nullptr;
    }

    static void StoreRecord(const std::type_info* key, std::shared_ptr<void> record,
                            const std::type_info* recordType);
    static const Entry* Find(std::type_index key);
    static std::unordered_map<std::type_index, Entry>& Dict();
    static std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>>&
    DictCreate();
};

}  // namespace Kavro
