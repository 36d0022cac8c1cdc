// A curve of keys with in and out tangents, evaluated by cubic Hermite interpolation between
// neighbouring keys and held flat beyond the first and last key.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Keys stay sorted by time; a key at an existing time replaces it. Returns its index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return m_Keys; }
    int length() const { return static_cast<int>(m_Keys.size()); }

    // 0 with no keys. An infinite tangent holds the left key's value up to the next key.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> m_Keys;
};

}  // namespace engine
