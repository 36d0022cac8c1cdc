// Creation, components and activation of scene objects.
#include "platform/core/GameObject.h"

#include <cassert>

#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* scene = parent ? parent->gameObject()->scene() : Scene::Active();
    assert(scene && "no active scene");
    return scene->CreateGameObject(std::move(name), parent);
}

GameObject::GameObject(Scene* scene, std::string name) : m_Scene(scene) {
    set_name(std::move(name));
    auto t = std::make_unique<Transform>();
    t->m_GameObject = this;
    m_Transform = t.get();
    m_Components.push_back(std::move(t));
}

GameObject::~GameObject() {
    MarkDestroyed();
    // Children go first, then components in reverse order of addition, the Transform last.
    m_Transform->m_Children.clear();
    while (m_Components.size() > 1) m_Components.pop_back();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_GameObject = this;
    m_Components.push_back(std::move(component));
    MarkTreeChanged();
    if (c->IsBehaviour()) m_Scene->OnBehaviourAttached(static_cast<Behaviour*>(c));
}

void GameObject::SetActive(bool value) {
    if (m_ActiveSelf == value) return;
    m_ActiveSelf = value;
    MarkTreeChanged();
    RefreshActiveInHierarchy();
}

void GameObject::MarkTreeChanged() {
    m_TreeChanged = true;
    // Ancestors are marked up to the first one already marked, whose own are marked too. The
    // object itself may be marked without its ancestors (new, or just moved under another
    // parent), so the walk starts above it.
    if (!m_Transform) return;  // still being made: its parent hears of it once it is attached
    for (Transform* p = m_Transform->parent(); p && !p->gameObject()->m_TreeChanged;
         p = p->parent())
        p->gameObject()->m_TreeChanged = true;
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* p = m_Transform->parent();
    const bool now = m_ActiveSelf && (!p || p->gameObject()->m_ActiveInHierarchy);
    if (now == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = now;
    ++m_BusyDepth;
    m_Scene->OnActiveChanged(this, now);
    // A step may have made or deactivated children meanwhile: walk by index.
    for (size_t i = 0; i < m_Transform->m_Children.size(); ++i)
        m_Transform->m_Children[i]->RefreshActiveInHierarchy();
    --m_BusyDepth;
}

bool GameObject::HierarchyBusy() const {
    for (const Transform* t = m_Transform; t; t = t->parent())
        if (t->gameObject()->m_BusyDepth > 0) return true;
    return false;
}

}  // namespace engine
