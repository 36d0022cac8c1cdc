// Album drawings out of doors: a farm, a beach, a mountain lake, a night camp, a garden, a
// rainbow meadow, a winter village and a desert oasis.
#include <cmath>
#include <string_view>

#include "art/AlbumDrawings.h"
#include "art/AlbumPainter.h"

namespace art {

namespace {

using engine::Color;
// The unnamed namespace gives this helper internal linkage, so the helpers of the same name in the
// town and travel drawings do not clash with it at link time.
constexpr Color C(uint32_t hex) {
    return Color::FromHex(hex);
}

// Covers the whole 100 by 100 picture. In the printed look it is opaque, so anything drawn before
// it is lost. The first color is the top of the gradient.
void DaySky(AlbumPainter& p) {
    p.Flat(0, 0, 100, 100, C(0x7fc8f8), C(0xd8f1ff));
}

void Cloud(AlbumPainter& p, double x, double y, double s) {
    p.Blob({x - 9 * s, y + 2 * s, x - 6 * s, y - 4 * s, x, y - 6 * s, x + 6 * s, y - 4 * s,
            x + 10 * s, y + 1 * s, x + 4 * s, y + 4 * s, x - 4 * s, y + 4 * s},
           C(0xffffff));
}

// The rays are a 12-pointed star whose valleys lie at 1.5 * 0.72 = 1.08 times r, just outside the
// disc painted over it. For r 7 the tips reach 10.5 and the valleys 7.56, so the rays look
// separate from the disc.
void Sun(AlbumPainter& p, double x, double y, double r) {
    p.Star(x, y, r * 1.5, 12, C(0xffd54a), 0.72);
    p.Circle(x, y, r, C(0xffc22e));
    p.Shine(x - r * 0.35, y - r * 0.35, r * 0.35, r * 0.25);
}

// The tree stands on base and grows upwards, which means towards smaller y. For base 66 and h 22
// the tip is at y 44. The trunk stays 2.4 wide whatever the height, while the other measures
// follow h.
void Pine(AlbumPainter& p, double x, double base, double h, Color c) {
    p.Rect(x - 1.2, base - h * 0.2, 2.4, h * 0.2, C(0x8a5a3b));
    p.Poly({x, base - h, x + h * 0.28, base - h * 0.45, x - h * 0.28, base - h * 0.45}, c);
    // The lower tier comes second so that it overlaps the upper one. Its foot is at 0.18 h above
    // the base and the trunk's top at 0.2 h, which hides the joint.
    p.Poly({x, base - h * 0.75, x + h * 0.36, base - h * 0.18, x - h * 0.36, base - h * 0.18}, c);
}

// The trunk is 14 s tall but the crown's underside dips to 12 s above the base, so the crown has
// to be painted after the trunk to cover its top.
void RoundTree(AlbumPainter& p, double x, double base, double s) {
    p.Rect(x - 2 * s, base - 14 * s, 4 * s, 14 * s, C(0x9a6a44), 1);
    p.Blob({x - 10 * s, base - 16 * s, x - 8 * s, base - 26 * s, x, base - 31 * s, x + 9 * s,
            base - 26 * s, x + 10 * s, base - 16 * s, x, base - 12 * s},
           C(0x5cc15a));
    p.Shine(x - 3 * s, base - 25 * s, 3 * s, 2 * s, 0.3);
}

// The point (x, y) is the middle of the blossom, not the foot of the stem. The stem goes down 4 r
// from there and is drawn first so that the petals cover its upper end.
void Flower(AlbumPainter& p, double x, double y, double r, Color petal) {
    p.Line(x, y, x, y + r * 4, 0.9, C(0x3f9a3b));
    for (int i = 0; i < 5; ++i) {
        // Sine for x and minus cosine for y make the first petal point straight up, and the others
        // follow clockwise in steps of 72 degrees.
        const double a = i * 72.0 * 3.14159265 / 180.0;
        p.Circle(x + r * 1.1 * std::sin(a), y - r * 1.1 * std::cos(a), r * 0.8, petal);
    }
    // Petals sit 1.1 r out with a radius of 0.8 r, so their inner edges come within 0.3 r of the
    // middle. This disc of 0.7 r hides them and must stay last.
    p.Circle(x, y, r * 0.7, C(0xffd23f));
}

// Draws one named part per call and returns true, or draws nothing and returns false when the name
// is unknown. The order of the branches has no effect on the picture: what covers what depends on
// the order in which the caller asks for the parts.
bool Farm(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        DaySky(p);
        Cloud(p, 25, 18, 1.2);
        Cloud(p, 78, 12, 0.9);
    } else if (part == "sun") {
        Sun(p, 84, 20, 7);
    } else if (part == "hills") {
        p.Hill(58, 5, 0.5, C(0x9bd66b));
        p.Hill(70, 3, 2.0, C(0x79c24f));
    } else if (part == "barn") {
        p.Rect(30, 46, 30, 28, C(0xd9483b));
        // The eaves stand 3 units out on both sides, and the roof's foot at y 47 overlaps the
        // wall's top at 46, so no gap shows between them.
        p.Poly({27, 47, 45, 33, 63, 47}, C(0xa8322a));
        p.Rect(40, 58, 10, 16, C(0xf5efe0));
        // The two braces run between opposite corners of the door and use the wall's color, so
        // they have to change along with the door or the wall.
        p.Line(40, 58, 50, 74, 0.9, C(0xd9483b));
        p.Line(50, 58, 40, 74, 0.9, C(0xd9483b));
        p.Rect(42, 41, 6, 5, C(0xf5efe0));
    } else if (part == "silo") {
        p.Rect(63, 38, 10, 36, C(0xb8c4cf));
        // The dome is centered on the wall's top edge and its rx of 5 is half the silo's width.
        // The upper half rises above the wall and the lower half lies over it.
        p.Ellipse(68, 38, 5, 4, C(0x8e9ca9));
        p.Line(63, 50, 73, 50, 0.6, C(0x8e9ca9));
        p.Line(63, 62, 73, 62, 0.6, C(0x8e9ca9));
    } else if (part == "tree") {
        RoundTree(p, 14, 72, 1.1);
    } else if (part == "fence") {
        // Posts are 13 apart, so the eighth covers x 93 to 96. The rails come afterwards and cross
        // in front of them.
        for (int i = 0; i < 8; ++i) p.Rect(2 + i * 13, 78, 3, 12, C(0xf3e3c3), 0.8);
        p.Rect(0, 81, 100, 2.4, C(0xf3e3c3));
        p.Rect(0, 86, 100, 2.4, C(0xf3e3c3));
    } else if (part == "chicken") {
        p.Ellipse(78, 90, 6, 5, C(0xffffff));
        p.Circle(83, 85, 3, C(0xffffff));
        p.Poly({85.5, 85, 88, 86, 85.5, 87}, C(0xffa726));
        p.Circle(83, 81.8, 1.3, C(0xe53935));
        p.Circle(83.8, 84.5, 0.5, C(0x333333));
    } else {
        return false;
    }
    return true;
}

bool Beach(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0x6ec6ff), C(0xfff1d0));
        Cloud(p, 30, 16, 1.0);
    } else if (part == "sun") {
        Sun(p, 72, 22, 8);
    } else if (part == "sea") {
        p.Hill(52, 1.2, 0, C(0x2f9be0));
        p.Hill(58, 1.0, 1.5, C(0x4fb3ec));
        // Angles grow clockwise because y points down, so 200 to 340 degrees passes through 270,
        // the top, and gives a shallow wave crest.
        for (int i = 0; i < 5; ++i) p.Arc(12 + i * 19, 58, 3, 200, 340, 0.8, C(0xffffff));
    } else if (part == "sand") {
        p.Hill(72, 3, 1.2, C(0xf6d98b));
    } else if (part == "umbrella") {
        p.Line(30, 48, 34, 86, 1.4, C(0x7a5536));
        p.Blob({12, 52, 20, 42, 32, 38, 44, 42, 50, 50, 31, 47}, C(0xff5a6e));
        p.Line(31, 39, 24, 50, 0.8, C(0xffffff));
        p.Line(31, 39, 39, 49, 0.8, C(0xffffff));
    } else if (part == "boat") {
        p.Poly({62, 52, 80, 52, 77, 56, 65, 56}, C(0xffffff));
        p.Line(71, 52, 71, 38, 0.8, C(0x7a5536));
        p.Poly({71.6, 39, 79, 50, 71.6, 50}, C(0xffd54a));
    } else if (part == "ball") {
        p.Circle(62, 82, 6, C(0xffffff));
        // The two colored arcs follow the ball's own circle. This one is centered on 0 degrees,
        // the right side, and the next on 180, the left side.
        p.Arc(62, 82, 6, -60, 60, 2.2, C(0xff5252));
        p.Arc(62, 82, 6, 120, 240, 2.2, C(0x42a5f5));
    } else if (part == "crab") {
        p.Ellipse(82, 88, 6, 4, C(0xff7043));
        p.Circle(75, 84, 2, C(0xff7043));
        p.Circle(89, 84, 2, C(0xff7043));
        p.Circle(80, 84.5, 1, C(0xffffff));
        p.Circle(84, 84.5, 1, C(0xffffff));
    } else {
        return false;
    }
    return true;
}

bool MountainLake(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0x8fd3ff), C(0xf4fbff));
    } else if (part == "clouds") {
        Cloud(p, 20, 14, 1.0);
        Cloud(p, 62, 10, 1.3);
    } else if (part == "mountains") {
        p.Poly({-5, 62, 28, 22, 52, 62}, C(0x8c9bb5));
        p.Poly({30, 62, 64, 16, 105, 62}, C(0x7585a3));
        // The snow caps reuse the peaks' tips at (28, 22) and (64, 16). If a mountain moves, its
        // cap has to move with it.
        p.Poly({22, 30, 28, 22, 34, 30, 30, 28, 26, 31}, C(0xffffff));
        p.Poly({57, 26, 64, 16, 71, 26, 66, 24, 61, 27}, C(0xffffff));
    } else if (part == "lake") {
        // The lake reaches from -2 to 102 so that its side outlines fall beyond the picture's
        // edges.
        p.Blob({-2, 64, 40, 60, 102, 64, 102, 80, 50, 84, -2, 80}, C(0x3aa7de));
        p.Line(20, 70, 34, 70, 0.7, C(0xd8f1ff));
        p.Line(58, 74, 74, 74, 0.7, C(0xd8f1ff));
    } else if (part == "shore") {
        p.Hill(82, 2, 0.4, C(0x7cc65b));
    } else if (part == "pines") {
        Pine(p, 10, 66, 22, C(0x2f8f4e));
        Pine(p, 18, 64, 16, C(0x3aa35a));
        Pine(p, 90, 66, 24, C(0x2f8f4e));
    } else if (part == "cabin") {
        p.Rect(66, 80, 18, 12, C(0xb07845));
        p.Poly({64, 81, 75, 72, 86, 81}, C(0xd9483b));
        p.Rect(73, 85, 4, 7, C(0x6d4526));
    } else if (part == "canoe") {
        // The paddle is drawn after the hull, as it passes in front of it from y 68 to 78.
        p.Poly({30, 74, 50, 74, 46, 77.5, 34, 77.5}, C(0xff8f3a));
        p.Line(42, 68, 38, 78, 0.9, C(0x7a5536));
    } else {
        return false;
    }
    return true;
}

bool NightCamp(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0x1d2b64), C(0x5a4e9c));
    } else if (part == "stars") {
        // These are x, y pairs. The loop below has its own count of 8, so adding or removing a
        // star means changing both.
        const double s[] = {10, 10, 24, 20, 40, 8, 55, 18, 68, 6, 90, 14, 34, 30, 80, 30};
        for (int i = 0; i < 8; ++i) p.Star(s[i * 2], s[i * 2 + 1], 1.8, 5, C(0xfff4a8));
    } else if (part == "moon") {
        p.Circle(78, 20, 9, C(0xfff2b3));
        p.Circle(75, 17, 1.8, C(0xf0dc8a));
        p.Circle(81, 24, 1.2, C(0xf0dc8a));
    } else if (part == "hills") {
        p.Hill(64, 4, 1.0, C(0x2e5c4a));
        p.Hill(74, 3, 2.5, C(0x3b7558));
    } else if (part == "trees") {
        Pine(p, 8, 72, 26, C(0x1f4d3a));
        Pine(p, 92, 74, 30, C(0x1f4d3a));
    } else if (part == "tent") {
        p.Poly({22, 86, 40, 58, 58, 86}, C(0xff8a3d));
        // The opening shares the tent's ground line at y 86 and lies within its outline, so it
        // must follow the tent cloth.
        p.Poly({36, 86, 40, 66, 44, 86}, C(0x7a3a17));
    } else if (part == "fire") {
        p.Line(66, 88, 80, 84, 2, C(0x7a5536));
        p.Line(66, 84, 80, 88, 2, C(0x7a5536));
        // The logs are already down, the large flame covers their crossing at (73, 86), and the
        // smaller bright flame goes on top. Another order would hide the inner flame.
        p.Blob({67, 84, 70, 76, 73, 70, 76, 76, 79, 84, 73, 86}, C(0xff9f1c));
        p.Blob({70, 84, 72, 79, 73, 76, 75, 79, 76, 84, 73, 85}, C(0xffe066));
    } else {
        return false;
    }
    return true;
}

bool Garden(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        DaySky(p);
    } else if (part == "sun") {
        Sun(p, 16, 16, 7);
    } else if (part == "fence") {
        // Pickets are 8 wide and 11.5 apart, which leaves gaps of 3.5. The ninth runs from x 94 to
        // 102, so the fence continues past the right edge. Their feet are at y 66, while the grass
        // line stays between 62.5 and 65.5 and hides them if drawn later.
        for (int i = 0; i < 9; ++i)
            p.Poly({2 + i * 11.5, 66, 2 + i * 11.5, 46, 6 + i * 11.5, 42, 10 + i * 11.5, 46,
                    10 + i * 11.5, 66},
                   C(0xfff3dc));
    } else if (part == "grass") {
        p.Hill(64, 1.5, 0.2, C(0x6cc551));
    } else if (part == "flowers") {
        Flower(p, 14, 66, 3, C(0xff6f91));
        Flower(p, 28, 70, 2.6, C(0xb084f5));
        Flower(p, 44, 67, 3.2, C(0xff9f43));
        Flower(p, 86, 68, 3, C(0xff6f91));
    } else if (part == "can") {
        p.Rect(56, 72, 18, 16, C(0x4fa3e0), 3);
        p.Poly({74, 76, 86, 68, 88, 70, 75, 81}, C(0x4fa3e0));
        // The handle is the upper half of a circle, from (56, 72) to (68, 72), and so rests on the
        // can's top edge.
        p.Arc(62, 72, 6, 180, 360, 1.6, C(0x2f78b0));
    } else if (part == "butterfly") {
        p.Ellipse(66, 30, 5, 6, C(0xff8fab));
        p.Ellipse(76, 30, 5, 6, C(0xff8fab));
        p.Ellipse(67, 38, 3.5, 4, C(0xffb3c6));
        p.Ellipse(75, 38, 3.5, 4, C(0xffb3c6));
        // The upper wings meet at x 71. The body spans 70 to 72 and is painted last to cover that
        // seam.
        p.Rect(70, 27, 2, 14, C(0x4a3b52), 1);
    } else {
        return false;
    }
    return true;
}

bool RainbowMeadow(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0xa6e1ff), C(0xf0fbff));
    } else if (part == "rainbow") {
        const uint32_t bands[] = {0xff5a5a, 0xffa53a, 0xffe14a, 0x6fd66b, 0x4fb3ff, 0x9b7bff};
        // The radii go from 44 down to 28 in steps of 3.2, while the strokes are 3.4 wide, so
        // neighboring bands overlap by 0.2 and no sky shows between them. In the ghost look Arc
        // limits the width to 0.8, which turns the bands into separate thin lines.
        for (int i = 0; i < 6; ++i) p.Arc(50, 70, 44 - i * 3.2, 180, 360, 3.4, C(bands[i]));
    } else if (part == "clouds") {
        // The clouds are placed over the two feet of the rainbow, which lie around x 6 to 22 and
        // 78 to 94 at y 70.
        Cloud(p, 12, 66, 1.3);
        Cloud(p, 88, 66, 1.3);
    } else if (part == "meadow") {
        p.Hill(74, 3, 0.8, C(0x86d36a));
    } else if (part == "pond") {
        p.Ellipse(30, 88, 18, 6, C(0x4fb3ec));
        p.Shine(26, 86, 6, 1.5, 0.5);
    } else if (part == "mushrooms") {
        p.Rect(68, 82, 5, 10, C(0xfff3dc), 2);
        // The cap follows the stem to hide its top edge, and the spots follow the cap.
        p.Blob({61, 84, 64, 77, 70.5, 75, 77, 77, 80, 84, 70.5, 83}, C(0xe8453c));
        p.Circle(66, 80, 1.3, C(0xffffff));
        p.Circle(74, 79, 1.3, C(0xffffff));
        p.Rect(83, 86, 3.5, 6, C(0xfff3dc), 1.5);
        p.Blob({79, 87, 81, 83, 84.7, 82, 88.5, 83, 90, 87, 84.7, 86.5}, C(0xe8453c));
    } else {
        return false;
    }
    return true;
}

bool WinterVillage(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0x9ab8e8), C(0xe6efff));
    } else if (part == "hills") {
        p.Hill(64, 4, 0.3, C(0xf4f8ff));
        p.Hill(78, 3, 2.2, C(0xffffff));
    } else if (part == "house") {
        p.Rect(56, 48, 26, 20, C(0xe0855b));
        // The roof and the wall are both centered on x 69, and the roof's foot at y 50 overlaps
        // the wall's top at 48.
        p.Poly({52, 50, 69, 36, 86, 50}, C(0xffffff));
        p.Rect(66, 56, 6, 12, C(0x7a4a2a));
        p.Rect(59, 53, 5, 5, C(0xffe27a));
        p.Rect(75, 53, 5, 5, C(0xffe27a));
    } else if (part == "pines") {
        Pine(p, 12, 70, 28, C(0x2f8f6e));
        Pine(p, 26, 66, 20, C(0x3aa37a));
        Pine(p, 92, 70, 22, C(0x2f8f6e));
    } else if (part == "snowman") {
        p.Circle(40, 84, 9, C(0xffffff));
        p.Circle(40, 70, 6.5, C(0xffffff));
        p.Poly({40, 70, 46, 71, 40, 72}, C(0xff8a3d));
        p.Circle(38, 68, 0.8, C(0x333333));
        p.Circle(42, 68, 0.8, C(0x333333));
        p.Rect(35, 60, 10, 4, C(0x3b3b5c));
        p.Rect(33, 64, 14, 1.6, C(0x3b3b5c));
        // The balls overlap between y 75 and 76.5. The scarf, from 75 to 77.4, covers that joint
        // and therefore comes after both.
        p.Rect(34, 75, 12, 2.4, C(0xe53935));
    } else if (part == "flakes") {
        const double f[] = {10, 12, 30, 24, 50, 10, 72, 20, 88, 8, 40, 36, 18, 40, 84, 34};
        // An inner ratio of 0.3 puts the valleys only 0.6 from the middle against tips at 2, which
        // gives thin arms instead of a full star.
        for (int i = 0; i < 8; ++i) p.Star(f[i * 2], f[i * 2 + 1], 2, 6, C(0xffffff), 0.3);
    } else {
        return false;
    }
    return true;
}

bool DesertOasis(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0xffb56b), C(0xfff0c2));
    } else if (part == "sun") {
        p.Circle(70, 30, 12, C(0xffe066));
    } else if (part == "pyramids") {
        p.Poly({52, 62, 70, 36, 88, 62}, C(0xe6b86a));
        // The shaded face shares the tip (70, 36) and the right foot (88, 62) with the pyramid
        // beneath it, so those corners must be kept equal.
        p.Poly({70, 36, 88, 62, 76, 62}, C(0xc9964e));
        p.Poly({80, 62, 90, 48, 100, 62}, C(0xe6b86a));
    } else if (part == "dunes") {
        p.Hill(64, 3, 0.6, C(0xf2c879));
        p.Hill(76, 4, 2.6, C(0xe8b860));
    } else if (part == "water") {
        p.Ellipse(34, 84, 20, 5, C(0x3fb5d8));
    } else if (part == "palm") {
        p.Poly({24, 84, 26, 50, 29, 50, 28, 84}, C(0xa8743f));
        // The four fronds start from the same point, (27, 50), on the trunk's top edge. Moving the
        // trunk means moving that point in each of them.
        p.Blob({27, 50, 14, 48, 6, 54, 16, 46}, C(0x3fa34d));
        p.Blob({27, 50, 40, 46, 48, 54, 38, 45}, C(0x3fa34d));
        p.Blob({27, 50, 22, 38, 14, 34, 26, 42}, C(0x4fbf5a));
        p.Blob({27, 50, 34, 38, 42, 34, 30, 43}, C(0x4fbf5a));
    } else if (part == "cactus") {
        // A radius of 3 is half the width of 6, so the ends become full half circles. The arms do
        // the same with 2.5 on a width of 5.
        p.Rect(82, 68, 6, 22, C(0x4caf50), 3);
        p.Rect(76, 72, 5, 10, C(0x4caf50), 2.5);
        p.Rect(89, 70, 5, 9, C(0x4caf50), 2.5);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The drawing functions have internal linkage, so other files can reach them only through the
// entries stored here. A new drawing needs its own key in this list.
void AlbumDrawings::AddOutdoors(Table& t) {
    t["farm"] = Farm;
    t["beach"] = Beach;
    t["mountain_lake"] = MountainLake;
    t["night_camp"] = NightCamp;
    t["garden"] = Garden;
    t["rainbow_meadow"] = RainbowMeadow;
    t["winter_village"] = WinterVillage;
    t["desert_oasis"] = DesertOasis;
}

}  // namespace art
