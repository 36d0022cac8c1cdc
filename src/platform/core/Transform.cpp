// World poses and the ordered, owning parent-child tree.
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

// Derives world poses from local ones by climbing m_Parent, and edits the tree in which each
// transform owns its child objects. No world value is stored: each read works through the
// ancestors again, and the world setters convert back to local values and call Changed. Tree edits
// move a unique_ptr between vectors whose order is the sibling order. SetParent joins both halves,
// reading the world pose before the move and writing it back after.
Transform::~Transform() = default;

void Transform::Changed() {
    if (GameObject* go = gameObject()) go->MarkTreeChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    // The parent's matrix stands on the left, so a point passes through the local transform first
    // and then outward.
    return m_Parent ? m_Parent->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    // The local position is already in the parent's space, so only the parent's matrix applies;
    // using this transform's own would count the offset twice.
    return m_Parent ? m_Parent->localToWorldMatrix().MultiplyPoint3x4(m_LocalPosition)
                    : m_LocalPosition;
}

void Transform::set_position(Vector3 p) {
    m_LocalPosition = m_Parent ? m_Parent->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
    Changed();
}

Quaternion Transform::rotation() const {
    return m_Parent ? Quaternion::Normalize(m_Parent->rotation() * m_LocalRotation)
                    : m_LocalRotation;
}

void Transform::set_rotation(Quaternion q) {
    // Solves parent * local = q for local; the order matters, as quaternion products do not
    // commute.
    m_LocalRotation =
        Quaternion::Normalize(m_Parent ? Quaternion::Inverse(m_Parent->rotation()) * q : q);
    Changed();
}

Vector3 Transform::lossyScale() const {
    if (!m_Parent) return m_LocalScale;
    // Multiplies per axis and ignores rotation: a parent of (2, 1, 1) and a local scale of (3, 1,
    // 1) give (6, 1, 1).
    return Vector3::Scale(m_Parent->lossyScale(), m_LocalScale);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_Children[static_cast<size_t>(index)]->transform();
}

// Searches the owning list on each call, the scene's roots for an object without a parent.
int Transform::GetSiblingIndex() const {
    if (!m_Parent) {
        const auto& roots = gameObject()->scene()->roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == gameObject()) return static_cast<int>(i);
        return 0;
    }
    const auto& sib = m_Parent->m_Children;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

// Does nothing for roots. The index is clamped: with three children, 10 becomes 2.
void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& sib = m_Parent->m_Children;
    const int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from == index) return;
    auto owned = std::move(sib[static_cast<size_t>(from)]);
    sib.erase(sib.begin() + from);
    // Counts in the list without the moved child, so `index` is its final place: moving A to 2 in
    // [A, B, C, D] gives [B, C, A, D].
    sib.insert(sib.begin() + index, std::move(owned));
    m_Parent->Changed();
}

void Transform::SetAsLastSibling() {
    if (m_Parent) SetSiblingIndex(m_Parent->childCount() - 1);
}

// Descends one path part per turn and takes the first child of that name not awaiting destruction.
// It never backtracks: if the first "a" has no "b", "a/b" gives null even when a second "a" has
// one.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (const auto& c : cur->m_Children)
            if (c->name() == part && !c->destroyPending()) {
                next = c->transform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as its own child here, which is how SetParent also refuses to put an object
// under itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == ancestor) return true;
    return false;
}

// Leaves the child's m_Parent as it was: SetParent overwrites it next, and DestroyGameObjectNow
// frees the child.
std::unique_ptr<GameObject> Transform::DetachChild(GameObject* child) {
    auto it = std::find_if(m_Children.begin(), m_Children.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == m_Children.end()) return nullptr;
    auto owned = std::move(*it);
    m_Children.erase(it);
    Changed();
    return owned;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == m_Parent) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    GameObject* go = gameObject();
    // Moving an object while its old or new branch is activated, deactivated or torn down
    // would change the tree under that walk.
    if (go->HierarchyBusy() || (newParent && newParent->gameObject()->HierarchyBusy())) {
        Log::Warning("Cannot move '" + go->name() + "' under " +
                     (newParent ? "'" + newParent->gameObject()->name() + "'" : "the scene root") +
                     " while its branch is being activated, deactivated or destroyed");
        return;
    }
    Scene* scene = go->scene();
    // Read before detaching, since all three are computed through the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned = m_Parent ? m_Parent->DetachChild(go) : scene->TakeRoot(go);
    // Set before the pose is written back, because the setters below convert through the new
    // m_Parent.
    m_Parent = newParent;
    if (newParent) {
        newParent->m_Children.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        const Vector3 ps = m_Parent ? m_Parent->lossyScale() : Vector3::one();
        // Divides out the new parent's scale: world 6 under a parent of 2 becomes local 3. An axis
        // where the parent is 0 gets 0, which avoids dividing by zero.
        m_LocalScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                        ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    go->MarkTreeChanged();  // its new parent has a child more
    // Comes last, so whatever the change of active state sets off finds the object in its final
    // place and pose.
    go->RefreshActiveInHierarchy();
}

}  // namespace engine
