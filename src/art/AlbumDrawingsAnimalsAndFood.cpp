// Album drawings of animals and treats: a sleepy cat, a forest fox, an aquarium, a night owl, a
// birthday cake, a pizza, an ice cream and a fruit bowl.
#include <cmath>
#include <string_view>

#include "art/AlbumDrawings.h"
#include "art/AlbumPainter.h"
#include "art/CairoCanvas.h"

namespace art {

namespace {

using engine::Color;
// Hex colours in these drawings give no opacity, so the see-through whites of the bubbles and dots
// are built with Color(1, 1, 1, 0.6f) instead.
constexpr Color C(uint32_t hex) {
    return Color::FromHex(hex);
}

// The highlight scales with r, so it keeps its place at any size: for r = 3 it sits 0.9 up and
// left of the centre with radius 1.05, which stays inside the dark disc.
void Eye(AlbumPainter& p, double x, double y, double r) {
    p.Circle(x, y, r, C(0x2b2b2b));
    p.Shine(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.35, 0.9);
}

// Starts at x = -1 and runs to 101 across and down, so no table edge shows at the picture's
// border. The board lines fall at y = 76, 81.5, 87, 92.5 and 98.
void Table(AlbumPainter& p, Color c) {
    p.Rect(-1, 70, 102, 31, c);
    for (int i = 0; i < 5; ++i) p.Line(0, 76 + i * 5.5, 100, 76 + i * 5.5, 0.5, Shade(c, 0.25f));
}

void Wall(AlbumPainter& p, Color top, Color bottom) {
    p.Flat(0, 0, 100, 100, top, bottom);
}

// Like the other drawings here, it paints only the named part and returns false, before painting
// anything, for a name it lacks. Callers run the same part several times: recorded to find its
// box, then for the fill, the ghost outline and the small blurred copy. The shapes must therefore
// depend on nothing but the arguments, or the box would cut a later pass wrongly.
bool Cat(AlbumPainter& p, std::string_view part) {
    if (part == "wall") {
        Wall(p, C(0xfbe3c8), C(0xf4cfa6));
        for (int i = 0; i < 6; ++i) p.Line(8 + i * 18, 0, 8 + i * 18, 100, 2.5, C(0xf7d9b6));
    } else if (part == "window") {
        p.Rect(58, 10, 32, 30, C(0x9fd8ff), 2);
        p.Line(74, 10, 74, 40, 1.4, C(0xffffff));
        p.Line(58, 25, 90, 25, 1.4, C(0xffffff));
        p.Circle(84, 17, 3, C(0xfff176));
    } else if (part == "cushion") {
        p.Blob({8, 82, 20, 66, 50, 62, 82, 66, 94, 82, 80, 94, 20, 94}, C(0x7e57c2));
        p.Circle(50, 80, 1.6, C(0xb39ddb));
    } else if (part == "body") {
        p.Blob({22, 74, 30, 60, 50, 56, 70, 60, 76, 72, 62, 80, 36, 80}, C(0xffa64d));
        // The tail starts at (70, 74), inside the body and in the same colour, so the two read as
        // one shape.
        p.Blob({70, 74, 82, 70, 86, 62, 84, 58, 80, 64, 72, 68}, C(0xffa64d));
        p.Line(44, 60, 46, 66, 1.2, C(0xe07d2c));
        p.Line(54, 58, 55, 64, 1.2, C(0xe07d2c));
    } else if (part == "head") {
        // Ears go before the head: their base corners, such as (20, 56) and (30, 52), lie inside
        // the ellipse, which then covers the base edges and leaves only the tips standing out.
        p.Poly({20, 56, 22, 44, 30, 52}, C(0xffa64d));
        p.Poly({34, 52, 42, 44, 44, 56}, C(0xffa64d));
        p.Ellipse(32, 60, 13, 11, C(0xffa64d));
        p.Arc(27, 60, 2.5, 20, 160, 1.0, C(0x5d3a1a));
        p.Arc(37, 60, 2.5, 20, 160, 1.0, C(0x5d3a1a));
        p.Poly({31, 64, 33, 64, 32, 65.5}, C(0xff8a80));
        p.Line(22, 65, 14, 63, 0.5, C(0x5d3a1a));
        p.Line(42, 65, 50, 63, 0.5, C(0x5d3a1a));
    } else if (part == "yarn") {
        p.Circle(84, 88, 7, C(0x4fc3f7));
        p.Arc(84, 88, 4.5, 200, 340, 0.7, C(0x0288d1));
        p.Arc(84, 88, 4.5, 20, 160, 0.7, C(0x0288d1));
        p.Line(77, 90, 66, 96, 0.7, C(0x0288d1));
    } else {
        return false;
    }
    return true;
}

bool Fox(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0xffd59e), C(0xfff3dc));
    } else if (part == "trees") {
        // One trunk and crown for each centre x. The trunk runs from y = 36 to 76, the level
        // passed to the grass hill, and the crown is painted second to hide the trunk's top. The
        // outer crowns have points past the picture, at -2 and 104; the ink box is clamped to the
        // picture's size.
        const double xs[] = {10, 28, 74, 92};
        for (double x : xs) {
            p.Rect(x - 2, 36, 4, 40, C(0x8a5a3b));
            p.Blob({x - 12, 40, x - 10, 24, x, 14, x + 10, 24, x + 12, 40, x, 44}, C(0xe8833a));
        }
    } else if (part == "grass") {
        p.Hill(76, 2, 0.4, C(0x9ccc65));
    } else if (part == "body") {
        p.Blob({36, 86, 38, 70, 50, 64, 62, 70, 64, 86, 50, 90}, C(0xf57c2c));
        p.Blob({44, 86, 46, 74, 50, 72, 54, 74, 56, 86, 50, 88}, C(0xfff3e0));
    } else if (part == "tail") {
        p.Blob({62, 84, 74, 80, 84, 70, 88, 62, 84, 76, 72, 88}, C(0xf57c2c));
        p.Circle(86.5, 64, 2.8, C(0xfff3e0));
    } else if (part == "head") {
        p.Poly({38, 52, 40, 36, 47, 48}, C(0xf57c2c));
        p.Poly({53, 48, 60, 36, 62, 52}, C(0xf57c2c));
        p.Poly({36, 50, 64, 50, 50, 68}, C(0xf57c2c));
        // The fourth point, (50, 60), lies below the upper corners at y = 56, which notches the
        // pale muzzle so that the orange runs down between the eyes.
        p.Poly({41, 56, 50, 68, 59, 56, 50, 60}, C(0xfff3e0));
        p.Circle(50, 67, 1.6, C(0x2b2b2b));
        Eye(p, 44, 55, 1.6);
        Eye(p, 56, 55, 1.6);
    } else if (part == "leaves") {
        // Flat x, y pairs, so the loop count must stay at half the number of values.
        const double l[] = {20, 60, 84, 50, 14, 86, 90, 90, 30, 20, 66, 12};
        for (int i = 0; i < 6; ++i)
            p.Ellipse(l[i * 2], l[i * 2 + 1], 3, 1.6, C(i % 2 ? 0xffb300 : 0xd84315));
    } else {
        return false;
    }
    return true;
}

// Draws a fish facing left, centred on (x, y), with every offset multiplied by s. At x = 30 and s
// = 1.2 the body spans 19.2 to 40.8 and the tail 39.6 to 46.8. The tail goes first so the body
// covers the joint; the fin and eye go last to lie on top.
void Fish(AlbumPainter& p, double x, double y, double s, Color c) {
    p.Poly({x + 8 * s, y, x + 14 * s, y - 5 * s, x + 14 * s, y + 5 * s}, Shade(c, 0.15f));
    p.Ellipse(x, y, 9 * s, 6 * s, c);
    p.Poly({x - 2 * s, y - 5 * s, x + 3 * s, y - 9 * s, x + 5 * s, y - 4 * s}, Shade(c, 0.15f));
    Eye(p, x - 5 * s, y - 1 * s, 1.3 * s);
}

bool Aquarium(AlbumPainter& p, std::string_view part) {
    if (part == "water") {
        p.Flat(0, 0, 100, 100, C(0x4fc3f7), C(0x0277bd));
    } else if (part == "sand") {
        p.Hill(86, 2, 0.8, C(0xf6d98b));
    } else if (part == "weeds") {
        for (int i = 0; i < 4; ++i) {
            const double x = 8 + i * 28;
            p.Blob({x, 90, x - 3, 74, x + 2, 60, x - 1, 48, x + 3, 60, x + 4, 76}, C(0x43a047));
        }
    } else if (part == "castle") {
        // The wall, towers and gate all end at y = 88. The towers are painted after the wall to
        // cover its ends, and the gate comes last.
        p.Rect(62, 64, 22, 24, C(0xb0a4c8));
        p.Rect(60, 58, 7, 30, C(0x9e92b8));
        p.Rect(79, 58, 7, 30, C(0x9e92b8));
        p.Rect(70, 76, 6, 12, C(0x4a3b6b), 3);
    } else if (part == "orange_fish") {
        Fish(p, 30, 36, 1.2, C(0xff8a3d));
    } else if (part == "blue_fish") {
        // Both fish belong to one part, so they fill together and share one box, roughly x 36 to
        // 75 and y 17 to 69, with the gap between them left clear.
        Fish(p, 64, 24, 0.8, C(0xffd54a));
        Fish(p, 44, 64, 0.9, C(0xff5a8a));
    } else if (part == "bubbles") {
        // Triples of x, y and radius, six bubbles in all; in each group of three the radius
        // shrinks as the bubbles rise.
        const double b[] = {20, 22, 2, 18, 14, 1.4, 22, 8, 1, 80, 48, 2, 84, 40, 1.4, 78, 32, 1};
        for (int i = 0; i < 6; ++i)
            p.Circle(b[i * 3], b[i * 3 + 1], b[i * 3 + 2], Color(1, 1, 1, 0.6f));
    } else {
        return false;
    }
    return true;
}

bool Owl(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0x1d2b64), C(0x4a3f8f));
    } else if (part == "moon") {
        p.Circle(50, 34, 24, C(0xfff2b3));
    } else if (part == "stars") {
        const double s[] = {10, 12, 88, 10, 14, 50, 90, 56, 80, 30};
        for (int i = 0; i < 5; ++i) p.Star(s[i * 2], s[i * 2 + 1], 2, 5, C(0xfff4a8));
    } else if (part == "branch") {
        // The ends lie at x = -2 and 102, beyond the picture, so the branch shows no cut end.
        p.Poly({-2, 78, 102, 70, 102, 76, -2, 84}, C(0x8a5a3b));
        p.Ellipse(80, 68, 5, 2.4, C(0x66bb6a));
        p.Ellipse(16, 76, 5, 2.4, C(0x66bb6a));
    } else if (part == "body") {
        p.Blob({34, 74, 32, 52, 40, 38, 50, 36, 60, 38, 68, 52, 66, 74, 50, 78}, C(0x8d6e63));
        p.Blob({40, 72, 40, 58, 50, 54, 60, 58, 60, 72, 50, 76}, C(0xd7ccc8));
        // The feet reach down to y = 80, over the branch, which at x = 45 spans about 74.4 to
        // 80.4. They show only if the branch comes earlier in the list of parts.
        p.Line(45, 76, 45, 80, 1.2, C(0xffa726));
        p.Line(55, 76, 55, 80, 1.2, C(0xffa726));
    } else if (part == "face") {
        p.Poly({38, 42, 36, 30, 45, 38}, C(0x795548));
        p.Poly({55, 38, 64, 30, 62, 42}, C(0x795548));
        p.Circle(43, 46, 6, C(0xffffff));
        p.Circle(57, 46, 6, C(0xffffff));
        Eye(p, 43, 46, 3);
        Eye(p, 57, 46, 3);
        p.Poly({48, 51, 52, 51, 50, 55}, C(0xffa726));
    } else {
        return false;
    }
    return true;
}

bool Cake(AlbumPainter& p, std::string_view part) {
    if (part == "wall") {
        Wall(p, C(0xffe0ec), C(0xffc6da));
        for (int i = 0; i < 5; ++i) p.Star(10 + i * 20, 10 + (i % 2) * 10, 2, 5, C(0xffffff));
    } else if (part == "table") {
        Table(p, C(0x90caf9));
    } else if (part == "bottom_layer") {
        p.Rect(22, 56, 56, 22, C(0xf48fb1), 3);
        // The plate spans y = 77 to 83 and is painted over the layer, whose bottom is at 78, so
        // the cake seems to stand in it.
        p.Ellipse(50, 80, 32, 3, C(0xffffff));
    } else if (part == "top_layer") {
        p.Rect(30, 40, 40, 17, C(0xce93d8), 3);
    } else if (part == "icing") {
        // The lower edge alternates between y = 44 and 48 to make drips, and the outer points
        // overhang the top layer by 2 on each side.
        p.Blob({28, 42, 50, 38, 72, 42, 70, 46, 64, 44, 58, 48, 50, 44, 42, 48, 36, 44, 30, 46},
               C(0xffffff));
        // These dots sit on the bottom layer, at x = 27 to 73, yet belong to the icing, so that
        // layer must be drawn before this part.
        for (int i = 0; i < 6; ++i) p.Circle(27 + i * 9.2, 60, 1.6, C(0xfff176));
    } else if (part == "candles") {
        for (int i = 0; i < 3; ++i) {
            // Candles stand at x = 40, 50 and 60 and end at y = 40, the top layer's upper edge.
            // Each flame's lowest point is at 27, one unit above its candle.
            const double x = 40 + i * 10;
            p.Rect(x - 1.3, 28, 2.6, 12, C(i == 1 ? 0x4fc3f7 : 0xffca28), 0.6);
            p.Blob({x, 20, x + 1.8, 24, x, 27, x - 1.8, 24}, C(0xff9f1c));
        }
    } else if (part == "balloons") {
        p.Ellipse(12, 30, 6, 7.5, C(0xff5252));
        // Each string starts at the balloon's lowest point, centre plus vertical radius: 30 + 7.5
        // = 37.5 here and 24 + 7.5 = 31.5 for the other.
        p.Line(12, 37.5, 14, 60, 0.5, C(0x9e9e9e));
        p.Ellipse(88, 24, 6, 7.5, C(0x4fc3f7));
        p.Line(88, 31.5, 86, 58, 0.5, C(0x9e9e9e));
    } else {
        return false;
    }
    return true;
}

bool Pizza(AlbumPainter& p, std::string_view part) {
    if (part == "table") {
        p.Flat(0, 0, 100, 100, C(0xfff3e0), C(0xffe0b2));
        // Paints every second square, starting with the top left one; the rest show the
        // background.
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                if ((i + j) % 2 == 0) p.Rect(i * 10, j * 10, 10, 10, C(0xef9a9a), 0);
    } else if (part == "board") {
        // Board, crust and sauce share the centre (50, 52) with radii 42, 36 and 31, leaving even
        // rims. Drawn in another order, the larger discs would hide the smaller.
        p.Circle(50, 52, 42, C(0xb07845));
        p.Rect(86, 46, 14, 10, C(0xb07845), 3);
    } else if (part == "crust") {
        p.Circle(50, 52, 36, C(0xf2b35e));
    } else if (part == "sauce") {
        p.Circle(50, 52, 31, C(0xe5493a));
    } else if (part == "cheese") {
        // A wavy disc inside the sauce, so that a rim of sauce shows all round.
        p.Blob({50, 25, 62.8, 29.9, 73.4, 38.5, 75.5, 52, 73.4, 65.5, 62.8, 74.1,
                50, 79, 37.3, 74.1, 26.6, 65.5, 24.5, 52, 26.6, 38.5, 37.2, 29.9},
               C(0xffe082));
    } else if (part == "toppings") {
        // Pairs of x, y. The outermost slice, (60, 34), reaches about 24.8 from the centre, short
        // of the cheese outline's points at 25.5 to 27.
        const double pep[] = {36, 40, 60, 34, 66, 58, 44, 66, 50, 50, 32, 58};
        for (int i = 0; i < 6; ++i) p.Circle(pep[i * 2], pep[i * 2 + 1], 4.2, C(0xc62828));
        p.Ellipse(56, 44, 3, 1.5, C(0x43a047));
        p.Ellipse(40, 52, 3, 1.5, C(0x43a047));
        p.Ellipse(58, 68, 3, 1.5, C(0x43a047));
    } else {
        return false;
    }
    return true;
}

bool IceCream(AlbumPainter& p, std::string_view part) {
    if (part == "background") {
        p.Flat(0, 0, 100, 100, C(0xb2ebf2), C(0xe0f7fa));
        // The row cycles through y = 90, 60 and 30 as x steps from 8 to 92.
        for (int i = 0; i < 8; ++i)
            p.Circle(8 + i * 12, 90 - (i % 3) * 30, 3, Color(1, 1, 1, 0.6f));
    } else if (part == "cone") {
        p.Poly({34, 58, 66, 58, 50, 96}, C(0xe0a055));
        p.Line(38, 66, 58, 80, 0.6, C(0xb5742f));
        p.Line(62, 66, 42, 80, 0.6, C(0xb5742f));
    } else if (part == "strawberry") {
        p.Blob({30, 60, 32, 50, 42, 46, 52, 50, 52, 60, 41, 64}, C(0xf48fb1));
    } else if (part == "mint") {
        p.Blob({48, 60, 50, 50, 60, 46, 70, 50, 70, 60, 59, 64}, C(0xa5d6a7));
        p.Circle(56, 54, 0.9, C(0x4e342e));
        p.Circle(63, 52, 0.9, C(0x4e342e));
    } else if (part == "vanilla") {
        // Reaches down to y = 50 while the two lower scoops start at 46, so it must follow them to
        // rest on top.
        p.Blob({36, 46, 38, 34, 50, 28, 62, 34, 64, 46, 50, 50}, C(0xfff8e1));
    } else if (part == "cherry") {
        // The stalk starts inside the cherry, whose top is at y = 22, and is painted first so the
        // fruit hides its root.
        p.Line(50, 24, 56, 16, 0.7, C(0x5d4037));
        p.Circle(50, 26, 4, C(0xd32f2f));
        p.Shine(48.8, 24.8, 1.2, 1, 0.6);
    } else if (part == "sprinkles") {
        // Eight sprinkles share five colours, so the sixth starts the colours again. Two of them,
        // at (38, 54) and (62, 56), lie on the lower scoops, so this part belongs after all three.
        const uint32_t cs[] = {0xff5252, 0x42a5f5, 0xffca28, 0x66bb6a, 0xab47bc};
        const double s[] = {42, 38, 48, 36, 56, 38, 44, 44, 58, 42, 38, 54, 62, 56, 52, 40};
        for (int i = 0; i < 8; ++i)
            p.Line(s[i * 2], s[i * 2 + 1], s[i * 2] + 1.6, s[i * 2 + 1] - 0.8, 1.0, C(cs[i % 5]));
    } else {
        return false;
    }
    return true;
}

bool FruitBowl(AlbumPainter& p, std::string_view part) {
    if (part == "wall") {
        Wall(p, C(0xdcedc8), C(0xc5e1a5));
    } else if (part == "table") {
        Table(p, C(0xc98a55));
    } else if (part == "grapes") {
        // Rows of 2, 3, 2 and 1 grapes. Neighbours in a row are 6 apart with radius 3.4, so they
        // overlap into a bunch.
        const double g[] = {62, 44, 68, 44, 65, 49, 71, 49, 59, 49, 62, 54, 68, 54, 65, 59};
        for (int i = 0; i < 8; ++i) p.Circle(g[i * 2], g[i * 2 + 1], 3.4, C(0x8e6bd6));
        p.Line(65, 40, 66, 35, 0.8, C(0x5d4037));
    } else if (part == "banana") {
        p.Blob({22, 52, 36, 60, 56, 58, 70, 48, 66, 56, 52, 64, 34, 64, 22, 56}, C(0xffe14a));
    } else if (part == "pear") {
        p.Blob({76, 64, 74, 54, 78, 42, 82, 40, 86, 42, 88, 54, 88, 64, 82, 68}, C(0xc0ca33));
        p.Line(82, 40, 83, 35, 0.8, C(0x5d4037));
    } else if (part == "apples") {
        p.Circle(38, 52, 8, C(0xe53935));
        p.Circle(50, 50, 7.5, C(0x7cb342));
        p.Line(38, 44, 39, 40, 0.8, C(0x5d4037));
        p.Ellipse(42, 40, 2.4, 1.2, C(0x43a047));
        p.Shine(35, 49, 2, 1.4);
    } else if (part == "bowl") {
        // The rim is at y = 58, above the lowest points of the fruit (the apples end at 60, the
        // pear at 68), so the bowl must come after the fruit to hold it.
        p.Blob({14, 58, 86, 58, 80, 74, 64, 82, 36, 82, 20, 74}, C(0x4fa3e0));
        p.Line(20, 66, 80, 66, 1.4, C(0xffffff));
        p.Rect(38, 82, 24, 4, C(0x2f78b0), 1);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void AlbumDrawings::AddAnimalsAndFood(Table& t) {
    // Lookup is by exact name, and assigning to a name already in the table replaces that drawing.
    // The map sorts by key, so the order of these lines does not matter.
    t["cat"] = Cat;
    t["fox"] = Fox;
    t["aquarium"] = Aquarium;
    t["owl"] = Owl;
    t["cake"] = Cake;
    t["pizza"] = Pizza;
    t["ice_cream"] = IceCream;
    t["fruit_bowl"] = FruitBowl;
}

}  // namespace art
