// The live pose of a skeleton: each part's offset, rotation, scale, colour and visibility,
// under the current skin. Animations write it (AnimationState::Apply); SetToSetupPose resets it.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/SkeletonData.h"

namespace engine {

struct SkeletonPose {
    Vector3 offset;
    float rotation = 0.0f;
    float scale = 1.0f;
    Color color = Color::white();
    bool visible = true;
};

class Skeleton {
public:
    explicit Skeleton(SkeletonDataAsset data);

    const SkeletonData& data() const { return *m_Data; }
    const std::string& skinName() const { return m_Skin; }
    // False (and nothing changes) when the data has no skin of that name; "" is no skin.
    bool SetSkin(const std::string& name);
    void SetToSetupPose();
    // Colours and visibility back to the setup pose under the current skin.
    void SetSlotsToSetupPose();
    // Poses the clip's parts at `time`: offsets and rotations add to the setup pose, scales
    // and alphas multiply it. Call after SetToSetupPose.
    void ApplyClip(const SkeletonClip& clip, float time);

    const std::vector<SkeletonPose>& poses() const { return m_Poses; }
    int FindPart(const std::string& name) const;

private:
    SkeletonDataAsset m_Data;
    std::string m_Skin;
    std::vector<SkeletonPose> m_Poses;
};

}  // namespace engine
