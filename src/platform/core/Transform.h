// Position, rotation and scale of a GameObject, its parent, and its ordered children, which it
// owns. Angles follow the engine: degrees, applied Z, X, Y, read back in [0, 360).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return m_LocalPosition; }
    void set_localPosition(Vector3 p) {
        m_LocalPosition = p;
        Changed();
    }
    Quaternion localRotation() const { return m_LocalRotation; }
    void set_localRotation(Quaternion q) {
        m_LocalRotation = Quaternion::Normalize(q);
        Changed();
    }
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void set_localEulerAngles(Vector3 e) {
        m_LocalRotation = Quaternion::Euler(e);
        Changed();
    }
    Vector3 localScale() const { return m_LocalScale; }
    void set_localScale(Vector3 s) {
        m_LocalScale = s;
        Changed();
    }

    Vector3 position() const;
    void set_position(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    // World scale, exact without rotation; an approximation under rotated, non-uniform parents.
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const {
        return worldToLocalMatrix().MultiplyPoint3x4(p);
    }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }

    void Translate(Vector3 delta) { set_position(position() + delta); }
    void Rotate(Vector3 eulerDeg) {
        m_LocalRotation = Quaternion::Normalize(m_LocalRotation * Quaternion::Euler(eulerDeg));
        Changed();
    }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        set_position(p);
        set_rotation(q);
    }

    Transform* parent() const { return m_Parent; }
    // Moves this object under `newParent` (null: a root of its scene), appended as the last
    // child. With `worldPositionStays` the world pose is kept, otherwise the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Find(const std::string& path) const;  // "a/b/c" below this transform
    bool IsChildOf(const Transform* ancestor) const;

    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_Children; }

private:
    friend class GameObject;
    friend class Scene;
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    // Marks the object's tree as changed (GameObject::treeChanged).
    void Changed();

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::one();
    Transform* m_Parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_Children;
};

}  // namespace engine
