// Setup pose, skins and keyframe poses of a skeleton.
#include "platform/anim/Skeleton.h"

#include <algorithm>

namespace engine {

// Keeps one pose per part of the shared data, in the same order, so an index from FindPart fits
// both lists. A pose is built in layers: the setup pose, then the skin's colours and visibility,
// then clips on top. The data is dereferenced at once, so it must not be null.
Skeleton::Skeleton(SkeletonDataAsset data) : m_Data(std::move(data)) {
    m_Poses.resize(m_Data->parts.size());
    if (!m_Data->defaultSkin.empty()) SetSkin(m_Data->defaultSkin);
    SetToSetupPose();
}

bool Skeleton::SetSkin(const std::string& name) {
    if (!name.empty() && !m_Data->FindSkin(name)) return false;
    // Only the name changes here; the poses keep their old colours and visibility until the slots
    // are next reset.
    m_Skin = name;
    return true;
}

int Skeleton::FindPart(const std::string& name) const {
    for (size_t i = 0; i < m_Data->parts.size(); ++i)
        if (m_Data->parts[i].name == name) return static_cast<int>(i);
    return -1;
}

void Skeleton::SetToSetupPose() {
    for (size_t i = 0; i < m_Poses.size(); ++i) {
        const SkeletonPart& p = m_Data->parts[i];
        m_Poses[i].offset = p.offset;
        m_Poses[i].rotation = p.rotation;
        m_Poses[i].scale = p.scale;
    }
    SetSlotsToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    const SkeletonSkin* skin = m_Skin.empty() ? nullptr : m_Data->FindSkin(m_Skin);
    for (size_t i = 0; i < m_Poses.size(); ++i) {
        const SkeletonPart& p = m_Data->parts[i];
        Color c = p.color;
        bool visible = true;
        if (skin) {
            // A skin's colour replaces the part's own entirely, alpha included; parts it does not
            // list keep theirs.
            if (const auto it = skin->colors.find(p.name); it != skin->colors.end()) c = it->second;
            visible =
                std::find(skin->hidden.begin(), skin->hidden.end(), p.name) == skin->hidden.end();
        }
        m_Poses[i].color = c;
        m_Poses[i].visible = visible;
    }
}

namespace {

SkeletonKey KeyAt(const std::vector<SkeletonKey>& keys, float time) {
    // Needs at least one key, which ApplyClip ensures by skipping empty timelines. Outside the
    // keys' range the first or last pose is held.
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    for (size_t i = 1; i < keys.size(); ++i) {
        const SkeletonKey& b = keys[i];
        if (time > b.time) continue;
        const SkeletonKey& a = keys[i - 1];
        const float span = b.time - a.time;
        // With keys at 1 s and 3 s, a time of 1.5 gives u = 0.25, so rotations of 10 and 30 blend
        // to 15.
        const float u = span > 0.0f ? (time - a.time) / span : 1.0f;
        return {time, Vector3::LerpUnclamped(a.offset, b.offset, u),
                a.rotation + (b.rotation - a.rotation) * u, a.scale + (b.scale - a.scale) * u,
                a.alpha + (b.alpha - a.alpha) * u};
    }
    return keys.back();
}

}  // namespace

void Skeleton::ApplyClip(const SkeletonClip& clip, float time) {
    for (const auto& timeline : clip.timelines) {
        if (timeline.keys.empty()) continue;
        const int index = FindPart(timeline.part);
        if (index < 0) continue;
        const SkeletonPart& setup = m_Data->parts[static_cast<size_t>(index)];
        const SkeletonKey k = KeyAt(timeline.keys, time);
        SkeletonPose& pose = m_Poses[static_cast<size_t>(index)];
        pose.offset = setup.offset + k.offset;
        pose.rotation = setup.rotation + k.rotation;
        pose.scale = setup.scale * k.scale;
        // Multiplies what is already there: 0.8 with a key of 0.5 gives 0.4, and applying again
        // without a reset fades further. Offset, rotation and scale are overwritten instead.
        pose.color.a *= k.alpha;
    }
}

}  // namespace engine
