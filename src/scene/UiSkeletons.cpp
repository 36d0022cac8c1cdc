// Skeleton data for the screens, made once.
#include "scene/UiSkeletons.h"

#include <string>

namespace scene {

using engine::Color;
using engine::SkeletonClip;
using engine::SkeletonData;
using engine::SkeletonKey;
using engine::SkeletonPart;
using engine::SkeletonShapeKind;

namespace {

SkeletonKey Key(float time, float scale, float alpha) {
    SkeletonKey k;
    k.time = time;
    k.scale = scale;
    k.alpha = alpha;
    return k;
}

SkeletonPart Part(const char* name, SkeletonShapeKind shape, float w, float h, Color colour) {
    SkeletonPart p;
    p.name = name;
    p.shape = shape;
    p.size = {w, h};
    p.color = colour;
    return p;
}

}  // namespace

engine::SkeletonDataAsset UiSkeletons::WinBanner() {
    static const engine::SkeletonDataAsset kData = [] {
        auto d = std::make_shared<SkeletonData>();
        d->name = "win_banner";
        d->parts = {
            Part("glow", SkeletonShapeKind::Ellipse, 900, 420, Color(1.0f, 0.85f, 0.3f, 0.35f)),
            Part("core", SkeletonShapeKind::Ellipse, 560, 240, Color(1.0f, 0.95f, 0.6f, 0.4f))};
        SkeletonClip start{"start", 0.8f, {}, {}};
        start.timelines = {{"glow", {Key(0, 0, 0), Key(0.5f, 1.15f, 1), Key(0.8f, 1, 1)}},
                           {"core", {Key(0, 0, 0), Key(0.35f, 1.2f, 1), Key(0.8f, 1, 1)}}};
        SkeletonClip end{"end", 0.5f, {}, {}};
        end.timelines = {{"glow", {Key(0, 1, 1), Key(0.5f, 1.4f, 0)}},
                         {"core", {Key(0, 1, 1), Key(0.5f, 0.6f, 0)}}};
        d->animations = {start, end};
        return engine::SkeletonDataAsset(d);
    }();
    return kData;
}

engine::SkeletonDataAsset UiSkeletons::StreakStack() {
    static const engine::SkeletonDataAsset kData = [] {
        auto d = std::make_shared<SkeletonData>();
        d->name = "streak_stack";
        d->parts = {
            Part("flash", SkeletonShapeKind::Ellipse, 110, 70, Color(1.0f, 0.9f, 0.4f, 0.8f))};
        SkeletonClip stack{"Streak_Stack", 0.45f, {}, {}};
        stack.timelines = {{"flash", {Key(0, 0.2f, 1), Key(0.2f, 1.3f, 0.9f), Key(0.45f, 1, 0)}}};
        d->animations = {stack};
        return engine::SkeletonDataAsset(d);
    }();
    return kData;
}

engine::SkeletonDataAsset UiSkeletons::StreakReward() {
    static const engine::SkeletonDataAsset kData = [] {
        auto d = std::make_shared<SkeletonData>();
        d->name = "streak_reward";
        d->parts = {
            Part("ring", SkeletonShapeKind::Ellipse, 160, 160, Color(1.0f, 0.85f, 0.3f, 0.7f)),
            Part("spark", SkeletonShapeKind::Ellipse, 90, 90, Color(1.0f, 1.0f, 0.85f, 0.9f))};
        SkeletonClip reward{"Streak_Reward", 0.7f, {}, {}};
        reward.timelines = {{"ring", {Key(0, 0.4f, 1), Key(0.7f, 2.0f, 0)}},
                            {"spark", {Key(0, 0, 1), Key(0.25f, 1.3f, 1), Key(0.7f, 0.2f, 0)}}};
        d->animations = {reward};
        return engine::SkeletonDataAsset(d);
    }();
    return kData;
}

engine::SkeletonDataAsset UiSkeletons::Chest() {
    static const engine::SkeletonDataAsset kData = [] {
        auto d = std::make_shared<SkeletonData>();
        d->name = "chest";
        d->parts = {
            Part("glow", SkeletonShapeKind::Ellipse, 420, 300, Color(1.0f, 0.9f, 0.5f, 0.0f)),
            Part("box", SkeletonShapeKind::Rect, 300, 180, Color::FromHex(0x9A5B2C)),
            Part("band", SkeletonShapeKind::Rect, 300, 30, Color::FromHex(0xE9B949)),
            Part("lid", SkeletonShapeKind::Rect, 320, 90, Color::FromHex(0xB86F36)),
            Part("lock", SkeletonShapeKind::Ellipse, 50, 50, Color::FromHex(0xFFD75E))};
        d->parts[1].offset = {0, -40, 0};
        d->parts[2].offset = {0, -10, 0};
        d->parts[3].offset = {0, 80, 0};
        d->parts[4].offset = {0, 20, 0};
        SkeletonClip open{"animation", 1.2f, {}, {}};
        SkeletonKey lidUp = Key(0.9f, 1, 1);
        lidUp.offset = {0, 120, 0};
        lidUp.rotation = -25;
        SkeletonKey lidRest = Key(1.2f, 1, 1);
        lidRest.offset = {0, 110, 0};
        lidRest.rotation = -20;
        SkeletonKey shake = Key(0.3f, 1.05f, 1);
        shake.rotation = 4;
        SkeletonKey shake2 = Key(0.6f, 1.05f, 1);
        shake2.rotation = -4;
        open.timelines = {{"lid", {Key(0, 1, 1), Key(0.6f, 1, 1), lidUp, lidRest}},
                          {"box", {Key(0, 1, 1), shake, shake2, Key(0.8f, 1, 1)}},
                          {"glow", {Key(0, 0.2f, 0), Key(0.9f, 0.4f, 0), Key(1.2f, 1.2f, 1)}}};
        d->animations = {open};
        const uint32_t tints[] = {0x9A5B2C, 0x7A6A9C, 0x3F7FA8, 0xB0462F, 0x2E8A55};
        for (int i = 0; i < 5; ++i)
            d->skins.push_back(
                {"Chest_" + std::to_string(5 + i), {{"box", Color::FromHex(tints[i])}}, {}});
        d->defaultSkin = "Chest_5";
        return engine::SkeletonDataAsset(d);
    }();
    return kData;
}

}  // namespace scene
