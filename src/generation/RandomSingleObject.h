// No-repeat dealing from a list, like cards from a bag: every item is dealt once before any
// item repeats. Works for any element type with ==.
//
// A caller's list is known by its address: on first use a private copy is made (so later
// changes to the caller's list do not affect the deal) and a bag of the items not yet dealt
// is kept for it. Call Remove(list) before such a list goes away, or FreeDictionary().
// Two schemes, not to be mixed on one list: the bag (GetRandomSingle, GetRandomList) and the
// least-used records (GetRandom). Draws come from the engine's shared generator.
#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/app/Log.h"
#include "platform/app/Random.h"

namespace Kavro {

template <typename T>
class RandomSingleObject {
public:
    struct ObjRandomStatus {
        T obj;
        bool used = false;
        int countUsed = 0;
    };

    // The next item of the list's bag, refilled with every item when it is empty; T{} for an
    // empty list.
    static T GetRandomSingle(const std::vector<T>& list) {
        const std::vector<T>& copy = Register(list);
        if (copy.empty()) return T{};
        std::vector<T>& bag = SpawnRandomDic()[&copy].items;
        if (bag.empty()) bag = copy;
        const size_t index = SpreadIndex(bag.size());
        T item = bag[index];
        bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

    // `count` distinct items; a count above the number of items is logged and cut to it.
    static std::vector<T> GetRandomList(int count, const std::vector<T>& list) {
        std::vector<T> result;
        if (count > static_cast<int>(list.size())) {
            engine::Log::Error("GetRandomList: asked for more items than the list holds");
            count = static_cast<int>(list.size());
        }
        bool refilled = false;
        for (int i = 0; i < count; ++i) {
            if (!refilled) {
                result.push_back(GetRandomSingle(list));
                if (CheckIsLastObjInPool(list)) {
                    ManualReFill(list);
                    refilled = true;
                }
            } else {
                T pick = GetRandomException(result, list);
                RemoveInTemp(list, pick);
                result.push_back(std::move(pick));
            }
        }
        return result;
    }

    // Least-used scheme: a uniform pick among the items dealt the fewest times so far.
    static T GetRandom(const std::vector<T>& list) {
        const std::vector<T>& copy = Register(list);
        if (copy.empty()) return T{};
        Bag& bag = SpawnRandomDic()[&copy];
        if (bag.status.empty())
            for (const T& item : copy) bag.status.push_back({item, false, 0});
        int least = std::numeric_limits<int>::max();
        for (const ObjRandomStatus& s : bag.status) least = std::min(least, s.countUsed);
        std::vector<ObjRandomStatus*> group;
        for (ObjRandomStatus& s : bag.status)
            if (s.countUsed == least) group.push_back(&s);
        ObjRandomStatus* pick =
            group[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(group.size())))];
        pick->used = true;
        ++pick->countUsed;
        return pick->obj;
    }

    static void ManualReFill(const std::vector<T>& list) {
        const std::vector<T>& copy = Register(list);
        SpawnRandomDic()[&copy].items = copy;
    }
    // Clears the least-used records' flags, keeping their counts.
    static void ManuaRefesh(const std::vector<T>& list) {
        if (Bag* bag = FindBag(list))
            for (ObjRandomStatus& s : bag->status) s.used = false;
    }
    static bool CheckIsLastObjInPool(const std::vector<T>& list) {
        if (!KeyDic().count(&list)) return false;
        const Bag* bag = FindBag(list);
        return !bag || bag->items.empty();
    }
    static void Remove(const std::vector<T>& list) {
        const auto it = KeyDic().find(&list);
        if (it == KeyDic().end()) return;
        SpawnRandomDic().erase(it->second.get());
        KeyDic().erase(it);
    }
    // Takes one `obj` out of the list's bag.
    static void RemoveInTemp(const std::vector<T>& list, const T& obj) {
        if (!KeyDic().count(&list)) {
            engine::Log::Error("khong co list nay trong danh sach quan ly");
            return;
        }
        if (Bag* bag = FindBag(list)) {
            const auto it = std::find(bag->items.begin(), bag->items.end(), obj);
            if (it != bag->items.end()) bag->items.erase(it);
        }
    }
    // Puts `obj` back into the list's bag.
    static void AddObjectToTempList(const T& obj, const std::vector<T>& list) {
        AddObjectToTemp(list, obj);
    }
    static void AddObjectToTemp(const std::vector<T>& list, const T& obj) {
        Bag* bag = FindBag(list);
        if (!bag) {
            engine::Log::Error("list not remain");
            return;
        }
        bag->items.push_back(obj);
    }
    // A uniform pick among the list's items that are not in `listEx`; T{} when none is left.
    static T GetRandomException(const std::vector<T>& listEx, const std::vector<T>& list) {
        std::vector<const T*> left;
        for (const T& item : list)
            if (std::find(listEx.begin(), listEx.end(), item) == listEx.end())
                left.push_back(&item);
        if (left.empty()) return T{};
        return *left[SpreadIndex(left.size())];
    }
    static void FreeDictionary() {
        SpawnRandomDic().clear();
        KeyDic().clear();
    }

private:
    struct Bag {
        std::vector<T> items;
        std::vector<ObjRandomStatus> status;
    };

    // A draw over a hundred times the range, folded back: the game's own spread of picks.
    static size_t SpreadIndex(size_t n) {
        return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(100 * n))) % n;
    }
    static const std::vector<T>& Register(const std::vector<T>& list) {
        auto& keys = KeyDic();
        auto it = keys.find(&list);
        if (it == keys.end())
            it = keys.emplace(&list, std::make_unique<std::vector<T>>(list)).first;
        return *it->second;
    }
    static Bag* FindBag(const std::vector<T>& list) {
        const auto key = KeyDic().find(&list);
        if (key == KeyDic().end()) return nullptr;
        const auto bag = SpawnRandomDic().find(key->second.get());
        return bag == SpawnRandomDic().end() ? nullptr : &bag->second;
    }
    static std::unordered_map<const std::vector<T>*, std::unique_ptr<std::vector<T>>>& KeyDic() {
        static std::unordered_map<const std::vector<T>*, std::unique_ptr<std::vector<T>>> keyDic;
        return keyDic;
    }
    static std::unordered_map<const std::vector<T>*, Bag>& SpawnRandomDic() {
        static std::unordered_map<const std::vector<T>*, Bag> spawnRandomDic;
        return spawnRandomDic;
    }
};

}  // namespace Kavro
