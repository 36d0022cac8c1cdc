// The base of the game's scene behaviours: three lookup caches that search once and then
// answer from memory.
//
// Each Single... lookup first looks in its map and searches only on a miss; a search that
// found nothing stores null, and that null is returned from then on until the entry is
// cleared (SingleClear...). So a behaviour that looked for a component too early keeps
// seeing null after the component is added; clear the entry to look again.
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "framework/SingleCreateOwner.h"
#include "framework/TypeLookupCache.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Kavro {

class BaseBehaviour : public engine::Behaviour, public SingleCreateOwner {
public:
    // First object of type T in the loaded scene, cached for all behaviours.
    template <typename T>
    static T* SingleFind() {
        return FindDictionary().GetOrFind<T>([]() -> T* {
            engine::Scene* scene = engine::Scene::Active();
            return scene ? scene->FindObjectOfType<T>() : nullptr;
        });
    }

    // Component T on this object.
    template <typename T>
    T* SingleGet() {
        return GetDictionary.GetOrFind<T>([this] { return GetComponent<T>(); });
    }

    // Component T on this object or a descendant; the flag of the first call is the one cached.
    template <typename T>
    T* SingleGetChild(bool includeInactive = false) {
        return GetChildDictionary.GetOrFind<T>(
            [this, includeInactive] { return GetComponentInChildren<T>(includeInactive); });
    }

    // Forgets T's type-name key of the create map and T in the shared find map (not the
    // per-object component maps).
    template <typename T>
    void SingleClear() {
        CreateIfNotExistDictionary.Erase(TypeName<T>());
        FindDictionary().Erase(std::type_index(typeid(T)));
    }
    void SingleClear(const std::string& customName) {
        CreateIfNotExistDictionary.Erase(customName);
    }
    void SingleClearCreateIfNotExist() { CreateIfNotExistDictionary.Clear(); }
    static void SingleClearFind() { FindDictionary().Clear(); }

protected:
    TypeLookupCache GetDictionary;
    TypeLookupCache GetChildDictionary;
    static TypeLookupCache& FindDictionary() {
        static TypeLookupCache s_FindDictionary;
        return s_FindDictionary;
    }
};

}  // namespace Kavro
