// A tweener of a transform's rotation, local or world, in one of four ways:
//   Fast          the shortest way to the given Euler angles;
//   FastBeyond360 the Euler angles themselves, so (0, 360, 0) from zero is a full turn;
//   WorldAxisAdd  the given angles added around the world axes;
//   LocalAxisAdd  the given angles added around the object's own axes.
#pragma once

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweener.h"

namespace engine {

enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

class RotationTweener : public Tweener {
public:
    RotationTweener(Transform* transform, Vector3 endEuler, float duration, RotateMode mode,
                    bool local);

    RotateMode mode() const { return m_Mode; }
    Vector3 endValue() const { return m_End; }

protected:
    void Startup() override;
    void Apply(int increments, float progress) override;

private:
    Transform* m_Transform;  // the target: the tween dies with it
    Vector3 m_End;
    RotateMode m_Mode;
    bool m_Local;
    Quaternion m_StartRotation;
    Vector3 m_StartEuler;
};

}  // namespace engine
