// Tweens of a transform: position, scale and rotation, punches, shakes and jumps. Each is
// targeted at the transform, so it dies with it and Tweens::Kill(transform) finds it.
#pragma once

#include "platform/core/Transform.h"
#include "platform/tween/RotationTweener.h"
#include "platform/tween/Tweens.h"

namespace engine {

// Static factories that each return a shared tweener for one property of a transform: vector
// tweeners for whole values, float tweeners for single components, and separate types for
// rotations, punches, shakes and jumps. The clock comes from Tween, which calls Startup to read
// start values on the first step after the delay, not when the factory is called. Settings are
// chained on the result before that step, and SetLoops is refused once it has run. The settings
// declared in Tween return Tween&, so store the returned pointer first when the concrete type is
// needed later.
class TransformTweens {
public:
    // `duration` is the length of one loop, not of the whole run: 2 seconds with SetLoops(3) lasts
    // 6 seconds.
    static ValueTweenerPtr<Vector3> Move(Transform* t, Vector3 end, float duration,
                                         bool snapping = false);
    static ValueTweenerPtr<float> MoveX(Transform* t, float end, float duration,
                                        bool snapping = false);
    static ValueTweenerPtr<float> MoveY(Transform* t, float end, float duration,
                                        bool snapping = false);
    static ValueTweenerPtr<float> MoveZ(Transform* t, float end, float duration,
                                        bool snapping = false);
    static ValueTweenerPtr<Vector3> LocalMove(Transform* t, Vector3 end, float duration,
                                              bool snapping = false);
    static ValueTweenerPtr<float> LocalMoveX(Transform* t, float end, float duration,
                                             bool snapping = false);
    static ValueTweenerPtr<float> LocalMoveY(Transform* t, float end, float duration,
                                             bool snapping = false);
    static ValueTweenerPtr<float> LocalMoveZ(Transform* t, float end, float duration,
                                             bool snapping = false);

    static ValueTweenerPtr<Vector3> Scale(Transform* t, Vector3 end, float duration);
    // The type of `end` picks the overload; a single float still yields a Vector3 tweener, so
    // callers can store either result in the same variable.
    static ValueTweenerPtr<Vector3> Scale(Transform* t, float end, float duration);
    static ValueTweenerPtr<float> ScaleX(Transform* t, float end, float duration);
    static ValueTweenerPtr<float> ScaleY(Transform* t, float end, float duration);

    // The end is given as Euler angles, but the result is a RotationTweener rather than a vector
    // tweener, so it cannot be kept in a ValueTweenerPtr<Vector3>.
    static std::shared_ptr<RotationTweener> Rotate(Transform* t, Vector3 endEuler, float duration,
                                                   RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<RotationTweener> LocalRotate(Transform* t, Vector3 endEuler,
                                                        float duration,
                                                        RotateMode mode = RotateMode::Fast);

    // The punch vector comes before the duration here, while the shakes take the duration first.
    static std::shared_ptr<PunchTweener<Vector3>> PunchPosition(Transform* t, Vector3 punch,
                                                                float duration, int vibrato = 10,
                                                                float elasticity = 1.0f,
                                                                bool snapping = false);
    static std::shared_ptr<PunchTweener<Vector3>> PunchScale(Transform* t, Vector3 punch,
                                                             float duration, int vibrato = 10,
                                                             float elasticity = 1.0f);
    static std::shared_ptr<PunchTweener<Vector3>> PunchRotation(Transform* t, Vector3 punch,
                                                                float duration, int vibrato = 10,
                                                                float elasticity = 1.0f);

    // The sixth argument is `snapping` here but `fadeOut` in ShakeRotation and ShakeScale. Passing
    // false there changes nothing in this call, yet turns the fade off in the other two.
    static std::shared_ptr<ShakeTweener<Vector3>> ShakePosition(Transform* t, float duration,
                                                                Vector3 strength, int vibrato = 10,
                                                                float randomness = 90.0f,
                                                                bool snapping = false,
                                                                bool fadeOut = true);
    static std::shared_ptr<ShakeTweener<Vector3>> ShakeRotation(Transform* t, float duration,
                                                                Vector3 strength, int vibrato = 10,
                                                                float randomness = 90.0f,
                                                                bool fadeOut = true);
    static std::shared_ptr<ShakeTweener<Vector3>> ShakeScale(Transform* t, float duration,
                                                             Vector3 strength, int vibrato = 10,
                                                             float randomness = 90.0f,
                                                             bool fadeOut = true);

    // `power`, `jumps` and `duration` convert into one another implicitly, so a wrong order still
    // compiles. (2.0f, 3, 1.5f) asks for three jumps in 1.5 seconds; with the last two swapped,
    // 1.5f is cut to one jump and the duration becomes 3 seconds.
    static std::shared_ptr<JumpTweener<Vector3>> Jump(Transform* t, Vector3 end, float power,
                                                      int jumps, float duration,
                                                      bool snapping = false);
    static std::shared_ptr<JumpTweener<Vector3>> LocalJump(Transform* t, Vector3 end, float power,
                                                           int jumps, float duration,
                                                           bool snapping = false);
};

}  // namespace engine
