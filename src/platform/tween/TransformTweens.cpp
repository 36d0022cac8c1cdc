// Transform tweens: getters and setters over the transform, targeted at it.
#include "platform/tween/TransformTweens.h"

namespace engine {

namespace {

// Builds ready-made tweens for a transform's position, scale and rotation. Most methods pair a
// getter with a setter, hand both to a Tweens factory and pass the result through Targeted, which
// ties it to the transform and sets snapping. Single-axis versions go through Axis instead, while
// Rotate and LocalRotate create a RotationTweener, which sets its own target. The returned pointer
// keeps the concrete tweener type, so callers can go on configuring it.
template <typename P>
std::shared_ptr<P> Targeted(std::shared_ptr<P> tween, Transform* t, bool snapping = false) {
    tween->SetTarget(t);
    tween->SetSnapping(snapping);
    return tween;
}

// The lambdas hold the bare pointer and do not keep the transform alive, so tweens built on them
// depend on the target set in Targeted. The pair spells out std::function so that both halves have
// the types the tweener stores.
auto Position(Transform* t) {
    return std::pair{std::function<Vector3()>([t] { return t->position(); }),
                     std::function<void(Vector3)>([t](Vector3 v) { t->set_position(v); })};
}
auto LocalPosition(Transform* t) {
    return std::pair{std::function<Vector3()>([t] { return t->localPosition(); }),
                     std::function<void(Vector3)>([t](Vector3 v) { t->set_localPosition(v); })};
}
auto LocalScale(Transform* t) {
    return std::pair{std::function<Vector3()>([t] { return t->localScale(); }),
                     std::function<void(Vector3)>([t](Vector3 v) { t->set_localScale(v); })};
}
// Euler angles rather than a quaternion, because punches and shakes add a Vector3 offset to the
// start value.
auto LocalEuler(Transform* t) {
    return std::pair{std::function<Vector3()>([t] { return t->localEulerAngles(); }),
                     std::function<void(Vector3)>([t](Vector3 v) { t->set_localEulerAngles(v); })};
}

// One axis of a vector property; the other axes keep whatever they have when written.
template <typename Get, typename Set>
ValueTweenerPtr<float> Axis(Transform* t, int axis, float end, float duration, Get get, Set set,
                            bool snapping) {
    // Used for the start value: the tween sees one float and knows nothing of the other axes.
    auto read = [t, axis, get] { return get(t)[axis]; };
    auto write = [t, axis, get, set](float v) {
        // Reads the whole vector again at each write, so that MoveX and MoveY can run side by
        // side. A vector kept from the start would undo what the other tween has written. An axis
        // other than 0 or 1 means z.
        Vector3 p = get(t);
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        set(t, p);
    };
    return Targeted(Tweens::To<float>(read, write, end, duration), t, snapping);
}

// Capture-free accessors that take the transform as an argument, as Axis expects; the pairs above
// have it bound already.
constexpr auto kGetPos = [](Transform* t) { return t->position(); };
constexpr auto kSetPos = [](Transform* t, Vector3 v) { t->set_position(v); };
constexpr auto kGetLocal = [](Transform* t) { return t->localPosition(); };
constexpr auto kSetLocal = [](Transform* t, Vector3 v) { t->set_localPosition(v); };
constexpr auto kGetScale = [](Transform* t) { return t->localScale(); };
constexpr auto kSetScale = [](Transform* t, Vector3 v) { t->set_localScale(v); };

}  // namespace

// Moves in world space and writes all three coordinates, so a MoveX running on the same transform
// would compete with it for x.
ValueTweenerPtr<Vector3> TransformTweens::Move(Transform* t, Vector3 end, float duration,
                                               bool snapping) {
    auto [get, set] = Position(t);
    return Targeted(Tweens::To<Vector3>(get, set, end, duration), t, snapping);
}
// Moves along the world x axis. Under a rotated parent this can change more than one local
// coordinate, as the write goes through the world position.
ValueTweenerPtr<float> TransformTweens::MoveX(Transform* t, float end, float duration,
                                              bool snapping) {
    return Axis(t, 0, end, duration, kGetPos, kSetPos, snapping);
}
ValueTweenerPtr<float> TransformTweens::MoveY(Transform* t, float end, float duration,
                                              bool snapping) {
    return Axis(t, 1, end, duration, kGetPos, kSetPos, snapping);
}
ValueTweenerPtr<float> TransformTweens::MoveZ(Transform* t, float end, float duration,
                                              bool snapping) {
    return Axis(t, 2, end, duration, kGetPos, kSetPos, snapping);
}
// The end is relative to the parent, so the object follows a parent that moves during the tween.
ValueTweenerPtr<Vector3> TransformTweens::LocalMove(Transform* t, Vector3 end, float duration,
                                                    bool snapping) {
    auto [get, set] = LocalPosition(t);
    return Targeted(Tweens::To<Vector3>(get, set, end, duration), t, snapping);
}
// Moves along the parent's x axis; the local y and z stay free for other tweens.
ValueTweenerPtr<float> TransformTweens::LocalMoveX(Transform* t, float end, float duration,
                                                   bool snapping) {
    return Axis(t, 0, end, duration, kGetLocal, kSetLocal, snapping);
}
ValueTweenerPtr<float> TransformTweens::LocalMoveY(Transform* t, float end, float duration,
                                                   bool snapping) {
    return Axis(t, 1, end, duration, kGetLocal, kSetLocal, snapping);
}
ValueTweenerPtr<float> TransformTweens::LocalMoveZ(Transform* t, float end, float duration,
                                                   bool snapping) {
    return Axis(t, 2, end, duration, kGetLocal, kSetLocal, snapping);
}

// Takes no snapping flag, so Targeted leaves it off: rounding would make a scale jump between
// whole numbers.
ValueTweenerPtr<Vector3> TransformTweens::Scale(Transform* t, Vector3 end, float duration) {
    auto [get, set] = LocalScale(t);
    return Targeted(Tweens::To<Vector3>(get, set, end, duration), t);
}
// The number is the final scale of the three axes, not a factor: with an end of 2, a scale of (1,
// 2, 4) becomes (2, 2, 2), and its proportions are lost.
ValueTweenerPtr<Vector3> TransformTweens::Scale(Transform* t, float end, float duration) {
    return Scale(t, Vector3(end, end, end), duration);
}
// Changes x alone, so it can be combined with ScaleY for a squash and stretch.
ValueTweenerPtr<float> TransformTweens::ScaleX(Transform* t, float end, float duration) {
    return Axis(t, 0, end, duration, kGetScale, kSetScale, false);
}
ValueTweenerPtr<float> TransformTweens::ScaleY(Transform* t, float end, float duration) {
    return Axis(t, 1, end, duration, kGetScale, kSetScale, false);
}

std::shared_ptr<RotationTweener> TransformTweens::Rotate(Transform* t, Vector3 endEuler,
                                                         float duration, RotateMode mode) {
    // Skips Targeted because the RotationTweener constructor sets the target itself. The last
    // argument selects world space.
    return Tweens::Started(std::make_shared<RotationTweener>(t, endEuler, duration, mode, false));
}
std::shared_ptr<RotationTweener> TransformTweens::LocalRotate(Transform* t, Vector3 endEuler,
                                                              float duration, RotateMode mode) {
    // Same as Rotate, but true makes the tweener read and write the local rotation, so the end
    // angles are relative to the parent.
    return Tweens::Started(std::make_shared<RotationTweener>(t, endEuler, duration, mode, true));
}

// The punch is an offset from the start, not a destination: from x = 3 with a punch of 2, the
// value swings toward 5 and comes back to 3. It acts on the local position, so a moving parent
// still carries the object.
std::shared_ptr<PunchTweener<Vector3>> TransformTweens::PunchPosition(Transform* t, Vector3 punch,
                                                                      float duration, int vibrato,
                                                                      float elasticity,
                                                                      bool snapping) {
    auto [get, set] = LocalPosition(t);
    return Targeted(Tweens::Punch<Vector3>(get, set, punch, duration, vibrato, elasticity), t,
                    snapping);
}
// The punch is added to the scale, not multiplied: 0.5 on a scale of 1 swings toward 1.5.
std::shared_ptr<PunchTweener<Vector3>> TransformTweens::PunchScale(Transform* t, Vector3 punch,
                                                                   float duration, int vibrato,
                                                                   float elasticity) {
    auto [get, set] = LocalScale(t);
    return Targeted(Tweens::Punch<Vector3>(get, set, punch, duration, vibrato, elasticity), t);
}
// The punch is in Euler angles, added to the local angles read when the tween starts.
std::shared_ptr<PunchTweener<Vector3>> TransformTweens::PunchRotation(Transform* t, Vector3 punch,
                                                                      float duration, int vibrato,
                                                                      float elasticity) {
    auto [get, set] = LocalEuler(t);
    return Targeted(Tweens::Punch<Vector3>(get, set, punch, duration, vibrato, elasticity), t);
}

// Duration comes before strength here, unlike in the punches, where the vector comes first. The
// two flags at the end are both bool, so swapping them would compile without complaint.
std::shared_ptr<ShakeTweener<Vector3>> TransformTweens::ShakePosition(Transform* t, float duration,
                                                                      Vector3 strength, int vibrato,
                                                                      float randomness,
                                                                      bool snapping, bool fadeOut) {
    auto [get, set] = LocalPosition(t);
    return Targeted(
        Tweens::Shake<Vector3>(get, set, duration, strength, vibrato, randomness, fadeOut), t,
        snapping);
}
// Jitters the local Euler angles around their start values; the single flag is fadeOut, as there
// is no snapping here.
std::shared_ptr<ShakeTweener<Vector3>> TransformTweens::ShakeRotation(Transform* t, float duration,
                                                                      Vector3 strength, int vibrato,
                                                                      float randomness,
                                                                      bool fadeOut) {
    auto [get, set] = LocalEuler(t);
    return Targeted(
        Tweens::Shake<Vector3>(get, set, duration, strength, vibrato, randomness, fadeOut), t);
}
// Strength is an offset in scale units, so its effect is relatively larger on a small object.
std::shared_ptr<ShakeTweener<Vector3>> TransformTweens::ShakeScale(Transform* t, float duration,
                                                                   Vector3 strength, int vibrato,
                                                                   float randomness, bool fadeOut) {
    auto [get, set] = LocalScale(t);
    return Targeted(
        Tweens::Shake<Vector3>(get, set, duration, strength, vibrato, randomness, fadeOut), t);
}

// The hop is added to y on top of the straight path: going from y = 0 to y = 4, the halfway height
// is 2 plus the hop. With snapping, rounding comes after the hop is added. The tween writes the
// full world position, so other position tweens on the same transform would compete with it.
std::shared_ptr<JumpTweener<Vector3>> TransformTweens::Jump(Transform* t, Vector3 end, float power,
                                                            int jumps, float duration,
                                                            bool snapping) {
    auto [get, set] = Position(t);
    return Targeted(Tweens::Jump<Vector3>(get, set, end, power, jumps, duration), t, snapping);
}
// Here the hop follows the parent's y axis, so under a tilted parent the arc tilts too.
std::shared_ptr<JumpTweener<Vector3>> TransformTweens::LocalJump(Transform* t, Vector3 end,
                                                                 float power, int jumps,
                                                                 float duration, bool snapping) {
    auto [get, set] = LocalPosition(t);
    return Targeted(Tweens::Jump<Vector3>(get, set, end, power, jumps, duration), t, snapping);
}

}  // namespace engine
