// The data of a skeletal animation, as a small runtime of our own draws it: coloured parts
// (rectangles and ellipses) in a setup pose, skins that recolour or hide parts, and named
// animations of a duration that move parts by keyframes and carry timeline events.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

enum class SkeletonShapeKind { Rect, Ellipse };

// One drawable part and its setup pose, relative to the skeleton's origin.
struct SkeletonPart {
    std::string name;
    SkeletonShapeKind shape = SkeletonShapeKind::Rect;
    Vector2 size{1, 1};
    Vector3 offset;
    float rotation = 0.0f;  // degrees about z
    float scale = 1.0f;
    Color color = Color::white();
};

// A pose of one part at a time; between keys the pose is interpolated linearly.
struct SkeletonKey {
    float time = 0.0f;
    Vector3 offset;
    float rotation = 0.0f;
    float scale = 1.0f;
    float alpha = 1.0f;
};

struct SkeletonTimeline {
    std::string part;
    std::vector<SkeletonKey> keys;  // by time; offsets and rotations add to the setup pose
};

// A named moment of an animation, handed to the state's event listeners.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct SkeletonClip {
    std::string name;
    float duration = 1.0f;
    std::vector<SkeletonTimeline> timelines;
    std::vector<SkeletonEvent> events;  // by time
};

// A skin recolours parts; a part it lists as hidden is not drawn.
struct SkeletonSkin {
    std::string name;
    std::map<std::string, Color> colors;
    std::vector<std::string> hidden;
};

struct SkeletonData {
    std::string name;
    std::vector<SkeletonPart> parts;  // in drawing order
    std::vector<SkeletonClip> animations;
    std::vector<SkeletonSkin> skins;
    std::string defaultSkin;

    const SkeletonClip* FindAnimation(const std::string& n) const {
        for (const auto& a : animations)
            if (a.name == n) return &a;
        return nullptr;
    }
    const SkeletonSkin* FindSkin(const std::string& n) const {
        for (const auto& s : skins)
            if (s.name == n) return &s;
        return nullptr;
    }
};

// What a skeleton component is given: shared, read-only data.
using SkeletonDataAsset = std::shared_ptr<const SkeletonData>;

}  // namespace engine
