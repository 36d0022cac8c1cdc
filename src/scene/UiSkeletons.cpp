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

// Describes the screens' animated figures in code: coloured shapes as parts, and clips whose
// timelines move, turn, scale and fade them. Part and Placed make the shapes, Key and Move the
// keyframes, and each UiSkeletons function joins them into one asset. It does so on its first call
// and returns that same asset afterwards. Timelines and skins find their parts by name, so a
// renamed part must be renamed there too. Parts are listed from back to front, and the last key of
// a timeline falls on its clip's length.
SkeletonKey Key(float time, float scale, float alpha) {
    SkeletonKey k;
    k.time = time;
    k.scale = scale;
    k.alpha = alpha;
    return k;
}

// Leaves offset and rotation at their defaults; the chest sets its offsets afterwards, and the
// mascot uses Placed instead.
SkeletonPart Part(const char* name, SkeletonShapeKind shape, float w, float h, Color colour) {
    SkeletonPart p;
    p.name = name;
    p.shape = shape;
    p.size = {w, h};
    p.color = colour;
    return p;
}

}  // namespace

// Two ellipses that swell in and out. In "start" both overshoot before they settle at scale 1, the
// core at 0.35 and the glow later at 0.5.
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
        // Begins at scale 1 and alpha 1, where "start" stops, so going from one to the other does
        // not jump. The glow then grows and the core shrinks as both fade.
        SkeletonClip end{"end", 0.5f, {}, {}};
        end.timelines = {{"glow", {Key(0, 1, 1), Key(0.5f, 1.4f, 0)}},
                         {"core", {Key(0, 1, 1), Key(0.5f, 0.6f, 0)}}};
        // The list copies the clips, so their timelines have to be filled in before this line.
        d->animations = {start, end};
        return engine::SkeletonDataAsset(d);
    }();
    return kData;
}

// One flash that pops from scale 0.2 to 1.3, then settles while it fades; it ends at alpha 0, so
// nothing stays on screen.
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

// The ring grows from 160 * 0.4 = 64 to 160 * 2 = 320 as it fades, while the spark bursts and
// shrinks inside it. Both end at alpha 0.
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

// A chest that shakes and then opens, with one skin per colour of its box.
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
        // These indices follow the order of the list above, so a part inserted there shifts them.
        // The box reaches up to -40 + 90 = 50 and the lid down to 80 - 45 = 35, so the closed lid
        // overlaps the box by 15.
        d->parts[1].offset = {0, -40, 0};
        d->parts[2].offset = {0, -10, 0};
        d->parts[3].offset = {0, 80, 0};
        d->parts[4].offset = {0, 20, 0};
        SkeletonClip open{"animation", 1.2f, {}, {}};
        // The lid flies a little too far, to 120 and -25 degrees, and falls back to 110 and -20,
        // where the clip leaves it open.
        SkeletonKey lidUp = Key(0.9f, 1, 1);
        lidUp.offset = {0, 120, 0};
        lidUp.rotation = -25;
        SkeletonKey lidRest = Key(1.2f, 1, 1);
        lidRest.offset = {0, 110, 0};
        lidRest.rotation = -20;
        // The box tilts to one side and then the other, slightly enlarged, and is level again at
        // 0.8. The lid keeps still until 0.6, so the shake leads into the opening.
        SkeletonKey shake = Key(0.3f, 1.05f, 1);
        shake.rotation = 4;
        SkeletonKey shake2 = Key(0.6f, 1.05f, 1);
        shake2.rotation = -4;
        open.timelines = {{"lid", {Key(0, 1, 1), Key(0.6f, 1, 1), lidUp, lidRest}},
                          {"box", {Key(0, 1, 1), shake, shake2, Key(0.8f, 1, 1)}},
                          {"glow", {Key(0, 0.2f, 0), Key(0.9f, 0.4f, 0), Key(1.2f, 1.2f, 1)}}};
        d->animations = {open};
        const uint32_t tints[] = {0x9A5B2C, 0x7A6A9C, 0x3F7FA8, 0xB0462F, 0x2E8A55};
        // Makes "Chest_5" to "Chest_9", each recolouring only the box. The first tint is the box's
        // own colour, so the default skin looks like the parts as listed. The count must match the
        // tints.
        for (int i = 0; i < 5; ++i)
            d->skins.push_back(
                {"Chest_" + std::to_string(5 + i), {{"box", Color::FromHex(tints[i])}}, {}});
        // Has to be one of the names made in the loop.
        d->defaultSkin = "Chest_5";
        return engine::SkeletonDataAsset(d);
    }();
    return kData;
}

namespace {

// A key with offset and rotation as well. Alpha comes last, so hiding a part means writing the
// others out: Move(0, 0, 0, 0, 1, 0) is a key at time 0, unmoved, at full size and invisible.
SkeletonKey Move(float time, float x, float y, float rotation = 0, float scale = 1,
                 float alpha = 1) {
    SkeletonKey k = Key(time, scale, alpha);
    k.offset = {x, y, 0};
    k.rotation = rotation;
    return k;
}

// A part with its resting place. The offsets in the clips' keys are moves away from that place,
// which is why a key of 0, 0 means at rest.
SkeletonPart Placed(const char* name, SkeletonShapeKind shape, float w, float h, Color colour,
                    float x, float y, float rotation = 0) {
    SkeletonPart p = Part(name, shape, w, h, colour);
    p.offset = {x, y, 0};
    p.rotation = rotation;
    return p;
}

}  // namespace

// The mascot and its five clips. Parts have no parent to follow, so a clip that moves the whole
// figure gives every part its own timeline and then replaces the keys of those that do something
// different.
engine::SkeletonDataAsset UiSkeletons::Mascot() {
    static const engine::SkeletonDataAsset kData = [] {
        auto d = std::make_shared<SkeletonData>();
        d->name = "mascot";
        const Color body = Color::FromHex(0xFF8A3D), belly = Color::FromHex(0xFFE0B8);
        const Color dark = Color::FromHex(0x3B2A14), white = Color::white();
        using K = SkeletonShapeKind;
        // The order matters: the lids come after the eyes and pupils to cover them, and each edge
        // shape lies behind a smaller one to leave a rim, 6 wide for the body's 236 against 224.
        // The tile is tilted by 12 degrees, so its pips are shifted by hand to follow: 7 to the
        // left and 32 up for the top one, the reverse for the bottom one.
        d->parts = {
            Placed("shadow", K::Ellipse, 230, 44, Color(0, 0, 0, 0.22f), 0, -150),
            Placed("footL", K::Ellipse, 80, 44, Color::FromHex(0xD8642A), -50, -132),
            Placed("footR", K::Ellipse, 80, 44, Color::FromHex(0xD8642A), 50, -132),
            Placed("armL", K::Ellipse, 52, 110, Color::FromHex(0xE87632), -108, -20, -30),
            Placed("bodyEdge", K::Ellipse, 236, 236, Color::FromHex(0xC85A22), 0, -26),
            Placed("body", K::Ellipse, 224, 224, body, 0, -26),
            Placed("belly", K::Ellipse, 140, 120, belly, 0, -56),
            Placed("eyeL", K::Ellipse, 62, 70, white, -40, 34),
            Placed("eyeR", K::Ellipse, 62, 70, white, 40, 34),
            Placed("pupilL", K::Ellipse, 28, 34, dark, -34, 30),
            Placed("pupilR", K::Ellipse, 28, 34, dark, 46, 30),
            Placed("lidL", K::Ellipse, 66, 74, body, -40, 34),
            Placed("lidR", K::Ellipse, 66, 74, body, 40, 34),
            Placed("cheekL", K::Ellipse, 34, 20, Color::FromHex(0xFF5E6A).WithAlpha(0.55f), -72,
                   -6),
            Placed("cheekR", K::Ellipse, 34, 20, Color::FromHex(0xFF5E6A).WithAlpha(0.55f), 72, -6),
            Placed("mouth", K::Ellipse, 40, 22, dark, 0, -10),
            Placed("tileEdge", K::Rect, 78, 140, dark, 118, 10, 12),
            Placed("tile", K::Rect, 68, 130, Color::FromHex(0xFFFBEF), 118, 10, 12),
            Placed("tileLine", K::Rect, 54, 6, dark, 118, 10, 12),
            Placed("pipTop", K::Ellipse, 18, 18, dark, 111, 42),
            Placed("pipBottom", K::Ellipse, 18, 18, dark, 125, -22),
            Placed("armR", K::Ellipse, 52, 100, Color::FromHex(0xE87632), 100, -30, 30),
        };
        // Every part but the shadow, which stays on the ground and gets its own keys in the clips.
        // A new part missing from this list would stay behind when the figure jumps.
        const std::vector<std::string> whole = {
            "footL", "footR",    "armL",   "bodyEdge", "body",   "belly",     "eyeL",
            "eyeR",  "pupilL",   "pupilR", "lidL",     "lidR",   "cheekL",    "cheekR",
            "mouth", "tileEdge", "tile",   "tileLine", "pipTop", "pipBottom", "armR"};
        // The loop: the body breathes up and down while the eyes blink once.
        SkeletonClip idle{"1-Vevo_Idle", 2.4f, {}, {}};
        for (const std::string& part : whole) {
            // The feet stay planted while the rest breathes.
            if (part == "footL" || part == "footR") continue;
            idle.timelines.push_back({part, {Move(0, 0, 0), Move(1.2f, 0, 10), Move(2.4f, 0, 0)}});
        }
        // Replaces the breathing keys the loop above gave the lids. They are visible only around
        // 1.7, between keys of alpha 0 at 1.6 and 1.8. Their heights of 7 and 8 keep them near the
        // sinking body, which at 1.6 has lost a third of its 10.
        for (const char* lid : {"lidL", "lidR"})
            for (auto& t : idle.timelines)
                if (t.part == lid)
                    t.keys = {Move(0, 0, 0, 0, 1, 0), Move(1.6f, 0, 7, 0, 1, 0),
                              Move(1.7f, 0, 8, 0, 1, 1), Move(1.8f, 0, 8, 0, 1, 0),
                              Move(2.4f, 0, 0, 0, 1, 0)};
        // The shadow gets smaller and fainter as the body rises, with its turning point at the
        // same 1.2.
        idle.timelines.push_back(
            {"shadow", {Key(0, 1, 1), Key(1.2f, 0.94f, 0.8f), Key(2.4f, 1, 1)}});
        d->animations.push_back(idle);
        // The second idle, now and then: a look to one side and the other, and a wave.
        SkeletonClip look{"2-Vevo_Idle_2", 1.6f, {}, {}};
        // The lids are opaque in the body's colour, so even a clip that does not move them must
        // key them to alpha 0, or they would cover the eyes.
        for (const char* lid : {"lidL", "lidR"})
            look.timelines.push_back({lid, {Move(0, 0, 0, 0, 1, 0), Move(1.6f, 0, 0, 0, 1, 0)}});
        // Each pupil rests 6 right of its eye's centre and is 28 wide, so a move of 10 puts its
        // edge at 6 + 10 + 14 = 30, just inside the eye's half width of 31.
        for (const char* pupil : {"pupilL", "pupilR"})
            look.timelines.push_back({pupil,
                                      {Move(0, 0, 0), Move(0.3f, -12, 0), Move(0.7f, -12, 0),
                                       Move(0.9f, 10, 0), Move(1.3f, 10, 0), Move(1.6f, 0, 0)}});
        // The raised arm swings between -70 and -40 degrees twice, then comes down.
        look.timelines.push_back(
            {"armL",
             {Move(0, 0, 0), Move(0.3f, -6, 40, -70), Move(0.6f, -6, 44, -40),
              Move(0.9f, -6, 40, -70), Move(1.2f, -6, 44, -40), Move(1.6f, 0, 0)}});
        d->animations.push_back(look);
        // The tap: a crouch, a hop with the tile held high and a wave, and a landing.
        SkeletonClip hop{"4-Vevo_Idle_3", 1.0f, {}, {}};
        // Here the feet move too, since the whole figure leaves the ground: down 14, up to 90 at
        // 0.45, landed at 0.75, then a small dip.
        for (const std::string& part : whole) {
            engine::SkeletonTimeline t{part,
                                       {Move(0, 0, 0), Move(0.15f, 0, -14), Move(0.45f, 0, 90),
                                        Move(0.75f, 0, 0), Move(0.85f, 0, -8), Move(1.0f, 0, 0)}};
            // rfind with position 0 tests how a name begins: "tile" catches tileEdge, tile and
            // tileLine, and "pip" both pips. The arm and the tile's pieces share the same keys so
            // that they move as one.
            if (part == "armR" || part.rfind("tile", 0) == 0 || part.rfind("pip", 0) == 0)
                t.keys = {Move(0, 0, 0),           Move(0.15f, 0, -14),
                          Move(0.3f, 10, 60, -20), Move(0.45f, 16, 110, 18),
                          Move(0.6f, 10, 80, -18), Move(0.75f, 0, 0),
                          Move(1.0f, 0, 0)};
            // Clears the alpha of whatever keys the lid has, so it must come after those are set
            // and before the timeline is copied into the clip.
            if (part == "lidL" || part == "lidR")
                for (auto& k : t.keys) k.alpha = 0;
            // The mouth opens to one and a half times its size, from 40 by 22 to 60 by 33. These
            // keys replace the jump's, so they carry the height as well.
            if (part == "mouth")
                t.keys = {Move(0, 0, 0), Move(0.3f, 0, 80, 0, 1.5f), Move(0.6f, 0, 70, 0, 1.5f),
                          Move(0.75f, 0, 0), Move(1.0f, 0, 0)};
            hop.timelines.push_back(t);
        }
        // Smallest at 0.45, the top of the hop, and slightly spread at 0.75, the landing; a change
        // to the jump's times has to be repeated here.
        hop.timelines.push_back(
            {"shadow", {Key(0, 1, 1), Key(0.45f, 0.6f, 0.5f), Key(0.75f, 1.05f, 1), Key(1, 1, 1)}});
        d->animations.push_back(hop);
        // The wheel's spin: a crouch, a high jump with both arms thrown up, and a landing.
        SkeletonClip spin{"2-Vevo_Spin", 1.2f, {}, {}};
        // Built like the hop, but higher and longer, with its top at 0.55.
        for (const std::string& part : whole) {
            engine::SkeletonTimeline t{part,
                                       {Move(0, 0, 0), Move(0.2f, 0, -20), Move(0.55f, 0, 130),
                                        Move(0.9f, 0, 0), Move(1.0f, 0, -10), Move(1.2f, 0, 0)}};
            // The left arm turns by positive angles and the right arm below by negative ones, so
            // they swing up on opposite sides.
            if (part == "armL")
                t.keys = {Move(0, 0, 0),
                          Move(0.2f, 0, -20),
                          Move(0.4f, -10, 130, 70),
                          Move(0.7f, -10, 120, 80),
                          Move(0.9f, 0, 0),
                          Move(1.2f, 0, 0)};
            if (part == "armR" || part.rfind("tile", 0) == 0 || part.rfind("pip", 0) == 0)
                t.keys = {Move(0, 0, 0),
                          Move(0.2f, 0, -20),
                          Move(0.4f, 10, 150, -40),
                          Move(0.7f, 10, 140, -50),
                          Move(0.9f, 0, 0),
                          Move(1.2f, 0, 0)};
            if (part == "lidL" || part == "lidR")
                for (auto& k : t.keys) k.alpha = 0;
            spin.timelines.push_back(t);
        }
        // Follows the jump's times, with the top at 0.55 and the landing at 0.9.
        spin.timelines.push_back(
            {"shadow",
             {Key(0, 1, 1), Key(0.55f, 0.5f, 0.4f), Key(0.9f, 1.05f, 1), Key(1.2f, 1, 1)}});
        d->animations.push_back(spin);
        // While the wheel turns: quick little bounces, the tile waved from side to side.
        SkeletonClip cheer{"3-Vevo_After_Spin", 0.8f, {}, {}};
        for (const std::string& part : whole) {
            engine::SkeletonTimeline t{part, {Move(0, 0, 0), Move(0.4f, 0, 28), Move(0.8f, 0, 0)}};
            // Begins and ends at -12 degrees, not at 0, so the wave runs on without a jump when
            // the clip repeats.
            if (part == "armR" || part.rfind("tile", 0) == 0 || part.rfind("pip", 0) == 0)
                t.keys = {Move(0, 0, 0, -12), Move(0.4f, 0, 40, 12), Move(0.8f, 0, 0, -12)};
            if (part == "lidL" || part == "lidR")
                for (auto& k : t.keys) k.alpha = 0;
            // Rises by the same 28 as the body, with the mouth held open throughout; it also
            // starts and ends at the same size.
            if (part == "mouth")
                t.keys = {Move(0, 0, 0, 0, 1.4f), Move(0.4f, 0, 28, 0, 1.6f),
                          Move(0.8f, 0, 0, 0, 1.4f)};
            cheer.timelines.push_back(t);
        }
        cheer.timelines.push_back(
            {"shadow", {Key(0, 1, 1), Key(0.4f, 0.85f, 0.7f), Key(0.8f, 1, 1)}});
        d->animations.push_back(cheer);
        return engine::SkeletonDataAsset(d);
    }();
    return kData;
}

}  // namespace scene
