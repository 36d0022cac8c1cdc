// A scene object: name, tag, layer, an active flag of its own and in the hierarchy, and the
// components it owns. Its first component is always its Transform.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Makes an object in the active scene, as a root or as the last child of `parent`.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return m_Transform; }
    Scene* scene() const { return m_Scene; }

    const std::string& tag() const { return m_Tag; }
    void set_tag(std::string t) { m_Tag = std::move(t); }
    bool CompareTag(const std::string& t) const { return m_Tag == t; }
    int layer() const { return m_Layer; }
    void set_layer(int l) { m_Layer = l; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool value);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_DestroyPending) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_DestroyPending) out.push_back(t);
        return out;
    }
    // Depth first, this object first, children in order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : m_Transform->children())
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = m_Transform; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_DestroyPending) out.push_back(t);
        for (const auto& child : m_Transform->children())
            child->CollectInChildren<T>(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }
    bool destroyPending() const { return m_DestroyPending; }

    // Whether what a summary of the tree reads (names, active flags, local poses, components,
    // behaviours' enabled flags and running routines, children in order) may have changed in
    // this object or below it since its summary was last kept. A change marks the object and
    // its ancestors, so a reader skips every unmarked branch. The recordings' checksum is the
    // one reader: a second one would need marks of its own.
    bool treeChanged() const { return m_TreeChanged; }
    uint64_t treeSummary() const { return m_TreeSummary; }
    void KeepTreeSummary(uint64_t summary) const {
        m_TreeSummary = summary;
        m_TreeChanged = false;
    }
    void MarkTreeChanged();

private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene* scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    // Whether this object or an ancestor is being activated, deactivated or torn down right
    // now: its place in the tree must not change until that walk is over.
    bool HierarchyBusy() const;
    void Renamed() override { MarkTreeChanged(); }

    Scene* m_Scene;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_DestroyPending = false;
    bool m_Persistent = false;
    int m_BusyDepth = 0;  // walks of this object's subtree in progress
    mutable bool m_TreeChanged = true;
    mutable uint64_t m_TreeSummary = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return m_GameObject->GetComponentInParent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
