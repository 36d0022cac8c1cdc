// A map from integer object ids to per-object components, drawing its components from a
// ComponentPool and returning them there. Ids come back in ascending order.
//
// Adding an id that is present, or getting one that is absent, is a caller error: both
// throw (std::invalid_argument, std::out_of_range).
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ComponentPool.h"
#include "framework/IComponentMap.h"

namespace Kavro {

template <typename T>
class ComponentMap : public IComponentMap {
public:
    // A pooled component (possibly a recycled one, with its old contents) under `objID`.
    T& AddNew(int objID) {
        std::unique_ptr<T> t = m_Pool.Get();
        T& ref = *t;
        Add(objID, std::move(t));
        return ref;
    }
    void Add(int objID, std::unique_ptr<T> component) {
        if (m_Map.count(objID))
            throw std::invalid_argument("ComponentMap: id " + std::to_string(objID) +
                                        " is already present");
        m_Map.emplace(objID, std::move(component));
        MarkChanged();
    }
    T& Get(int objID) const { return *m_Map.at(objID); }
    bool IsContain(int objID) const override { return m_Map.count(objID) != 0; }
    void Remove(int objID) override {
        const auto it = m_Map.find(objID);
        if (it == m_Map.end()) return;
        m_Pool.Free(std::move(it->second));
        m_Map.erase(it);
        MarkChanged();
    }
    void RemoveAll() override {
        for (int id : GetListObjID()) m_Pool.Free(std::move(m_Map[id]));
        m_Map.clear();
        MarkChanged();
    }
    // The cached ids: the same vector until the next change.
    const std::vector<int>& GetArrayObjID() override {
        if (m_IsArrayChanged) {
            Refill(m_ArrayObjID);
            m_IsArrayChanged = false;
        }
        return m_ArrayObjID;
    }
    const std::vector<int>& GetListObjID() {
        if (m_IsListChanged) {
            Refill(m_ListObjID);
            m_IsListChanged = false;
        }
        return m_ListObjID;
    }
    size_t size() const { return m_Map.size(); }

private:
    void MarkChanged() {
        m_IsArrayChanged = true;
        m_IsListChanged = true;
    }
    void Refill(std::vector<int>& ids) const {
        ids.clear();
        for (const auto& entry : m_Map) ids.push_back(entry.first);
    }

    std::map<int, std::unique_ptr<T>> m_Map;
    std::vector<int> m_ArrayObjID;
    std::vector<int> m_ListObjID;
    bool m_IsArrayChanged = true;
    bool m_IsListChanged = true;
    ComponentPool<T> m_Pool;
};

}  // namespace Kavro
