// Rotation tweens: slerp, Euler interpolation, and added rotations.
#include "platform/tween/RotationTweener.h"

#include <cmath>

namespace engine {

// Turns a transform by computing the rotation afresh from the one captured in Startup, so steps do
// not add up rounding errors. Apply picks the formula by mode and writes to the same space, local
// or world, that Startup read from.
RotationTweener::RotationTweener(Transform* transform, Vector3 endEuler, float duration,
                                 RotateMode mode, bool local)
    : Tweener(duration), m_Transform(transform), m_End(endEuler), m_Mode(mode), m_Local(local) {
    SetTarget(transform);
}

void RotationTweener::Startup() {
    m_StartRotation = m_Local ? m_Transform->localRotation() : m_Transform->rotation();
    m_StartEuler = m_StartRotation.eulerAngles();
}

void RotationTweener::Apply(int increments, float progress) {
    // After two whole increments and half a loop, k is 2.5. Fast ignores it and uses progress
    // alone.
    const float k = static_cast<float>(increments) + progress;
    Quaternion q;
    switch (m_Mode) {
        case RotateMode::Fast:
            // Unclamped, so a progress beyond 0 to 1 carries the turn past its ends.
            q = Quaternion::SlerpUnclamped(m_StartRotation, Quaternion::Euler(m_End), progress);
            break;
        case RotateMode::FastBeyond360:
            q = Quaternion::Euler(m_StartEuler + (m_End - m_StartEuler) * k);
            break;
        case RotateMode::LocalAxisAdd: {
            const Quaternion add = Quaternion::Euler(m_End * k);
            q = m_StartRotation * add;
            break;
        }
        case RotateMode::WorldAxisAdd: {
            const Quaternion add = Quaternion::Euler(m_End * k);
            if (m_Local) {
                // A world-axis turn of a local rotation: conjugate by the parent's rotation.
                const Quaternion parent = m_Transform->parent() ? m_Transform->parent()->rotation()
                                                                : Quaternion::identity();
                // The parent is read at each step, so a parent that turns during the tween is
                // taken into account.
                q = Quaternion::Inverse(parent) * add * parent * m_StartRotation;
            } else {
                q = add * m_StartRotation;
            }
            break;
        }
    }
    if (m_Local) {
        m_Transform->set_localRotation(q);
    } else {
        m_Transform->set_rotation(q);
    }
}

}  // namespace engine
