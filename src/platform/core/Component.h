// A part of a GameObject. Components are owned by their object and die with it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

// Ties a part to its owning object and forwards lookups to it. The owner is set on attaching,
// after construction, so constructors see null; transform() then gives null, while tag() and the
// lookups need an attached component.
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool IsBehaviour() const { return m_IsBehaviour; }
    bool destroyPending() const { return m_DestroyPending; }

protected:
    Component() = default;
    // Set by Behaviour's constructor; GameObject::Attach relies on it for a static_cast.
    bool m_IsBehaviour = false;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* m_GameObject = nullptr;
    // Once set, the object's component lookups skip this one.
    bool m_DestroyPending = false;
};

}  // namespace engine
