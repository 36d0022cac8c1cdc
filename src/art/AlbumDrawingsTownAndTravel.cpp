// Album drawings of places and journeys: a lighthouse bay, a balloon festival, city lights, a
// hilltop castle, a tulip windmill, a steam train, a rocket to the stars and a pirate ship.
#include <cmath>
#include <string_view>

#include "art/AlbumDrawings.h"
#include "art/AlbumPainter.h"
#include "art/CairoCanvas.h"

namespace art {

namespace {

using engine::Color;
// Kept in the unnamed namespace like the rest of the helpers, so that the outdoor drawings can
// have their own C and Cloud without a link conflict.
constexpr Color C(uint32_t hex) {
    return Color::FromHex(hex);
}

// Scales a fixed outline of seven points around (x, y). At s 0.8 and x 50 those points run from
// 42.8 to 58 across.
void Cloud(AlbumPainter& p, double x, double y, double s) {
    p.Blob({x - 9 * s, y + 2 * s, x - 6 * s, y - 4 * s, x, y - 6 * s, x + 6 * s, y - 4 * s,
            x + 10 * s, y + 1 * s, x + 4 * s, y + 4 * s, x - 4 * s, y + 4 * s},
           C(0xffffff));
}

// The measures are multiples of r, and (x, y) is the middle of the envelope, not of the whole
// balloon. The drawing goes from r above that point to 2.2 r below it: with y 40 and r 13, from 27
// to 68.6. Leave room for the basket when placing one.
void Balloon(AlbumPainter& p, double x, double y, double r, Color c) {
    p.Line(x - r * 0.5, y + r * 0.9, x - r * 0.3, y + r * 1.7, 0.5, C(0x6d4c41));
    p.Line(x + r * 0.5, y + r * 0.9, x + r * 0.3, y + r * 1.7, 0.5, C(0x6d4c41));
    p.Blob({x, y - r, x + r, y - r * 0.2, x + r * 0.6, y + r * 0.7, x, y + r * 1.05, x - r * 0.6,
            y + r * 0.7, x - r, y - r * 0.2},
           c);
    // The middle stripe is derived from c, so a balloon of a new color needs no second color. It
    // widens from 0.24 r at the top to 0.6 r at the bottom and must follow the envelope, which
    // would cover it.
    p.Poly({x - r * 0.12, y - r, x + r * 0.12, y - r, x + r * 0.3, y + r, x - r * 0.3, y + r},
           Shade(c, -0.35f));
    // The basket's top is at 1.7 r, exactly where the two ropes end.
    p.Rect(x - r * 0.35, y + r * 1.7, r * 0.7, r * 0.5, C(0xb07845), 0.6);
    p.Shine(x - r * 0.4, y - r * 0.4, r * 0.2, r * 0.3);
}

// Draws the one part that is named and reports whether the name was known. An unknown name leaves
// the canvas untouched. Parts drawn later cover earlier ones, so the caller's order decides the
// layering.
bool Lighthouse(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0xffb38a), C(0xffe7c4));
        p.Circle(22, 40, 9, C(0xffd36b));
    } else if (part == "sea") {
        p.Hill(64, 1.4, 0, C(0x2b83c6));
        // The remainder i % 2 puts the crests alternately at y 76 and 84, which breaks up what
        // would be a single row.
        for (int i = 0; i < 6; ++i)
            p.Arc(8 + i * 17, 76 + (i % 2) * 8, 3, 200, 340, 0.8, C(0xd8f1ff));
    } else if (part == "rocks") {
        p.Blob({50, 92, 56, 72, 70, 66, 86, 68, 98, 78, 100, 94}, C(0x8d8f9c));
        p.Blob({40, 96, 44, 86, 54, 84, 60, 96}, C(0x757784));
    } else if (part == "tower") {
        p.Poly({66, 70, 69, 28, 79, 28, 82, 70}, C(0xffffff));
        // The corners of the stripes lie on the tower's slanting sides. The left side goes from x
        // 69 at y 28 to 66 at y 70, so at y 52 it is at 69 - 3 * 24 / 42, about 67.3. If the tower
        // changes shape, the corners of both stripes have to be worked out again.
        p.Poly({67.3, 52, 68.2, 40, 79.8, 40, 80.7, 52}, C(0xe53935));
        p.Poly({66.3, 66, 66.8, 58, 81.2, 58, 81.7, 66}, C(0xe53935));
        p.Rect(72, 62, 4, 8, C(0x6d4526), 1);
    } else if (part == "lamp") {
        p.Poly({62, 22, 86, 22, 74, 14}, C(0xe53935));
        // The lamp room reaches down to y 29 and so overlaps the tower's top at 28.
        p.Rect(68, 22, 12, 7, C(0xfff176));
        // The beams have an alpha of 0.45, which FillAndOutline applies to both the fill and the
        // edge in the printed look, so what lies behind stays visible.
        p.Poly({68, 24, 30, 12, 30, 34}, Color(1, 0.96f, 0.6f, 0.45f));
        p.Poly({80, 24, 100, 16, 100, 32}, Color(1, 0.96f, 0.6f, 0.45f));
    } else if (part == "gulls") {
        for (int i = 0; i < 3; ++i) {
            const double x = 38 + i * 9, y = 46 - i * 5;
            // Two small arches side by side make the wings. Their inner ends lie about 0.12 to
            // either side of x, and the 0.8 wide stroke with round caps closes that gap.
            p.Arc(x - 2, y, 2, 200, 340, 0.8, C(0x37474f));
            p.Arc(x + 2, y, 2, 200, 340, 0.8, C(0x37474f));
        }
    } else if (part == "boat") {
        p.Poly({14, 74, 40, 74, 35, 80, 18, 80}, C(0xffb74d));
        p.Line(27, 74, 27, 56, 0.9, C(0x6d4526));
        p.Poly({28, 57, 39, 72, 28, 72}, C(0xffffff));
    } else {
        return false;
    }
    return true;
}

bool Balloons(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0x74c7ff), C(0xeaf8ff));
    } else if (part == "clouds") {
        Cloud(p, 16, 20, 1.1);
        Cloud(p, 82, 50, 1.0);
        Cloud(p, 50, 12, 0.8);
    } else if (part == "hills") {
        p.Hill(78, 4, 0.7, C(0x8fd46b));
        p.Hill(88, 3, 2.1, C(0x6cc04d));
    } else if (part == "red_balloon") {
        // The balloon's name in the part and its color are tied together only here, since Balloon
        // itself takes any color.
        Balloon(p, 30, 40, 13, C(0xff5a5a));
    } else if (part == "blue_balloon") {
        Balloon(p, 66, 26, 10, C(0x4f8dff));
    } else if (part == "yellow_balloon") {
        Balloon(p, 80, 62, 7, C(0xffc93d));
    } else {
        return false;
    }
    return true;
}

bool City(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0x2c2a6b), C(0xff8e6e));
    } else if (part == "moon") {
        p.Circle(78, 16, 7, C(0xfff2b3));
    } else if (part == "far_towers") {
        p.Rect(2, 44, 14, 56, C(0x6a5fa8));
        p.Rect(18, 34, 12, 66, C(0x7a6fb8));
        p.Rect(48, 26, 10, 74, C(0x6a5fa8));
        // The spire's foot matches the top edge of the tower at x 48 to 58 and has the same color,
        // so the two read as one building.
        p.Poly({48, 26, 53, 14, 58, 26}, C(0x6a5fa8));
        p.Rect(74, 40, 16, 60, C(0x7a6fb8));
    } else if (part == "near_towers") {
        p.Rect(8, 58, 18, 42, C(0x3d3a7c));
        p.Rect(30, 48, 16, 52, C(0x48458e));
        p.Rect(58, 54, 16, 46, C(0x3d3a7c));
        p.Rect(80, 62, 20, 38, C(0x48458e));
    } else if (part == "windows") {
        // These are window centers, two for each near tower in turn: 11 and 19 fall within the
        // first, which spans 8 to 26. Moving a near tower means moving its pair.
        const double cols[] = {11, 19, 33, 40, 61, 68, 84, 92};
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 5; ++r) {
                // The rows start at y 64, below the top of the lowest near tower at 62, and the
                // last one ends at 91, just above the street at 92.
                const double y = 64 + r * 6;
                // Leaves some windows dark in a fixed pattern, so the picture is the same on every
                // drawing. Column 0 skips rows 0 and 4, column 1 skips row 1, column 2 skips row
                // 2. In total 30 of the 40 windows are lit.
                if ((c * 3 + r) % 4 == 0) continue;
                p.Rect(cols[c] - 1.5, y, 3, 3, C(0xffe27a), 0.5);
            }
    } else if (part == "street") {
        // The street goes one unit past the left, right and bottom edges, which keeps its outline
        // from showing there.
        p.Rect(-1, 92, 102, 9, C(0x2a2a3a));
        for (int i = 0; i < 6; ++i) p.Rect(4 + i * 18, 95.5, 8, 1.4, C(0xffe27a));
    } else {
        return false;
    }
    return true;
}

bool Castle(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0x9fd8ff), C(0xf2fbff));
        Cloud(p, 18, 16, 1.0);
    } else if (part == "hill") {
        p.Blob({-4, 100, 10, 74, 50, 64, 90, 74, 104, 100}, C(0x7cc65b));
    } else if (part == "walls") {
        p.Rect(28, 48, 44, 24, C(0xc9c3d6));
        // The battlements reach down to y 49, one unit into the wall, so they join it. The sixth
        // covers x 68 to 73, where the right tower stands.
        for (int i = 0; i < 6; ++i) p.Rect(28 + i * 8, 44, 5, 5, C(0xc9c3d6));
    } else if (part == "towers") {
        p.Rect(20, 36, 12, 36, C(0xb6afc6));
        p.Rect(68, 36, 12, 36, C(0xb6afc6));
        p.Rect(43, 28, 14, 22, C(0xb6afc6));
        // The roofs stand 2 units out on either side of their towers and overlap the tower tops by
        // one unit.
        p.Poly({18, 37, 26, 22, 34, 37}, C(0x5c6bc0));
        p.Poly({66, 37, 74, 22, 82, 37}, C(0x5c6bc0));
        p.Poly({41, 29, 50, 14, 59, 29}, C(0x5c6bc0));
        p.Rect(48, 34, 4, 6, C(0x3f3a5c), 2);
    } else if (part == "flags") {
        // The poles start at the roof tips, (26, 22), (74, 22) and (50, 14), so a change to a roof
        // has to be repeated here.
        p.Line(26, 22, 26, 14, 0.7, C(0x5d4037));
        p.Poly({26, 14, 32, 16, 26, 18}, C(0xff5252));
        p.Line(74, 22, 74, 14, 0.7, C(0x5d4037));
        p.Poly({74, 14, 80, 16, 74, 18}, C(0xffc83d));
        p.Line(50, 14, 50, 6, 0.7, C(0x5d4037));
        p.Poly({50, 6, 56, 8, 50, 10}, C(0x55c75a));
    } else if (part == "gate") {
        // A radius of 7 is half the width of 14, the largest that Rect allows here, so the top
        // becomes a full round arch. The lower corners are rounded in the same way.
        p.Rect(43, 56, 14, 16, C(0x7a4a2a), 7);
        p.Line(50, 57, 50, 72, 0.6, C(0x4e2e16));
    } else if (part == "moat") {
        p.Ellipse(50, 80, 34, 4.5, C(0x4fb3ec));
        // The bridge starts at y 72, the foot of the gate, and has to follow the moat because it
        // crosses over the water.
        p.Rect(44, 72, 12, 9, C(0xa8743f));
    } else {
        return false;
    }
    return true;
}

bool Windmill(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0x8fd0ff), C(0xf6fcff));
    } else if (part == "clouds") {
        Cloud(p, 18, 18, 1.0);
        Cloud(p, 84, 30, 0.8);
    } else if (part == "fields") {
        p.Hill(66, 2, 0.5, C(0x8cd36a));
    } else if (part == "tulips") {
        const uint32_t rows[] = {0xff5a6e, 0xffc83d, 0xb084f5, 0xff8a3d};
        for (int r = 0; r < 4; ++r)
            for (int i = 0; i < 9; ++i) {
                // Odd rows are shifted by 5, nearly half the spacing of 11.5, so the flowers do
                // not line up in columns. Rows go from y 74 to 95, and the nearer ones are painted
                // later, over those behind.
                const double x = 4 + i * 11.5 + (r % 2) * 5, y = 74 + r * 7;
                p.Line(x, y, x, y + 4, 0.7, C(0x3f9a3b));
                // The two raised points at y - 3 with the dip to y - 2 between them form the
                // notched top of the blossom.
                p.Blob({x - 2, y, x - 1.6, y - 3, x, y - 2, x + 1.6, y - 3, x + 2, y, x, y + 1.4},
                       C(rows[r]));
            }
    } else if (part == "mill") {
        p.Poly({40, 70, 44, 34, 56, 34, 60, 70}, C(0xe0855b));
        p.Poly({41, 35, 50, 24, 59, 35}, C(0x8d5a3b));
        p.Rect(47, 58, 6, 12, C(0x6d4526), 3);
        p.Rect(47, 42, 6, 6, C(0xfff3c4), 1);
    } else if (part == "sails") {
        for (int i = 0; i < 4; ++i) {
            // The four sails are a quarter turn apart, and the extra 20 degrees tilts the cross
            // away from upright.
            const double a = (i * 90 + 20) * M_PI / 180;
            const double ca = std::cos(a), sa = std::sin(a);
            // X and Y turn a point given along the sail (u) and across it (v) into picture
            // coordinates around the hub at (50, 32). For the first sail, at 20 degrees, the
            // corner (26, -2) lands at about (75.1, 39.0). The hub's position is repeated in the
            // circle below, and both must agree.
            auto X = [&](double u, double v) { return 50 + u * ca - v * sa; };
            auto Y = [&](double u, double v) { return 32 + u * sa + v * ca; };
            // Across the arm the sail goes from -2 to 4, so it sits to one side of the arm's
            // center line.
            p.Poly({X(3, -2), Y(3, -2), X(26, -2), Y(26, -2), X(26, 4), Y(26, 4), X(3, 4), Y(3, 4)},
                   C(0xfff6e2));
        }
        p.Circle(50, 32, 2.4, C(0x6d4526));
    } else {
        return false;
    }
    return true;
}

bool Train(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0x9ad9ff), C(0xfff7d6));
    } else if (part == "sun") {
        p.Circle(84, 16, 7, C(0xffc22e));
    } else if (part == "hills") {
        p.Hill(56, 6, 1.8, C(0x9bd66b));
        p.Hill(66, 3, 0.4, C(0x7cc24f));
    } else if (part == "track") {
        p.Rect(-1, 80, 102, 3, C(0x8d6e63));
        // The sleepers start at y 82 and are painted after the rail, which ends at 83, so they
        // overlap its lower edge.
        for (int i = 0; i < 13; ++i) p.Rect(i * 8, 82, 4, 5, C(0x6d4c41), 0.5);
    } else if (part == "engine") {
        p.Rect(52, 56, 28, 20, C(0x43a047), 2);
        // The cab comes after the boiler and covers its rear end from x 70. The wheels follow last
        // to stand in front of the body.
        p.Rect(70, 46, 12, 30, C(0x2e7d32), 2);
        p.Rect(55, 44, 5, 12, C(0x424242), 1);
        p.Rect(72, 50, 8, 7, C(0xfff3c4), 1);
        p.Poly({80, 70, 88, 80, 80, 80}, C(0xe53935));
        p.Circle(58, 79, 4.5, C(0xe53935));
        p.Circle(72, 79, 4.5, C(0xe53935));
    } else if (part == "carriage") {
        p.Rect(12, 58, 36, 18, C(0x3f8fe0), 2);
        for (int i = 0; i < 3; ++i) p.Rect(16 + i * 11, 62, 7, 6, C(0xfff3c4), 1);
        p.Circle(20, 79, 4, C(0xe53935));
        p.Circle(40, 79, 4, C(0xe53935));
        // The coupling bridges the gap between the carriage's right side at x 48 and the engine's
        // left side at 52. It belongs to the carriage, so moving either vehicle affects this line.
        p.Line(48, 70, 52, 70, 1.2, C(0x424242));
    } else if (part == "smoke") {
        // The puffs grow from 4 to 7 as they rise and drift to the left, starting just above the
        // chimney, whose top is at y 44.
        p.Circle(56, 38, 4, C(0xf5f5f5));
        p.Circle(50, 30, 5.5, C(0xf5f5f5));
        p.Circle(41, 22, 7, C(0xf5f5f5));
    } else {
        return false;
    }
    return true;
}

bool Rocket(AlbumPainter& p, std::string_view part) {
    if (part == "space") {
        p.Flat(0, 0, 100, 100, C(0x141a46), C(0x3b2a7a));
    } else if (part == "stars") {
        // Nine x, y pairs. The loop's count is written separately and must match them.
        const double s[] = {8, 12, 22, 40, 36, 8, 88, 10, 92, 46, 12, 70, 30, 88, 76, 86, 60, 6};
        for (int i = 0; i < 9; ++i) p.Star(s[i * 2], s[i * 2 + 1], 1.6, 4, C(0xfff4a8), 0.35);
    } else if (part == "planet") {
        p.Circle(22, 24, 11, C(0xff8a65));
        // The ring is a filled ellipse that lies across the front of the planet, slightly
        // transparent. The crater is drawn after it.
        p.Ellipse(22, 24, 19, 4, Color(1, 0.85f, 0.55f, 0.85f));
        p.Circle(18, 21, 2, C(0xf06a45));
    } else if (part == "moon") {
        p.Blob({64, 100, 70, 84, 90, 80, 104, 86, 104, 100}, C(0xcfd3e0));
        p.Circle(80, 90, 3, C(0xaeb3c4));
        p.Circle(94, 86, 2, C(0xaeb3c4));
    } else if (part == "rocket") {
        // The fins go first so that the hull covers their inner edges.
        p.Poly({46, 64, 40, 76, 46, 74}, C(0xe53935));
        p.Poly({62, 64, 68, 76, 62, 74}, C(0xe53935));
        p.Blob({54, 18, 62, 34, 63, 62, 60, 74, 48, 74, 45, 62, 46, 34}, C(0xf5f5f5));
        p.Poly({49, 24, 54, 16, 59, 24}, C(0xe53935));
        p.Circle(54, 44, 5, C(0x64b5f6));
        p.Shine(52.5, 42.5, 1.6, 1.2, 0.6);
    } else if (part == "flame") {
        // Both flames start at y 75, just below the hull's foot at 74. The bright inner one is
        // shorter, ending at 87 instead of 94, and must come second to be seen.
        p.Blob({48, 75, 60, 75, 58, 84, 54, 94, 50, 84}, C(0xff9f1c));
        p.Blob({50.5, 75, 57.5, 75, 56, 81, 54, 87, 52, 81}, C(0xffe066));
    } else {
        return false;
    }
    return true;
}

bool PirateShip(AlbumPainter& p, std::string_view part) {
    if (part == "sky") {
        p.Flat(0, 0, 100, 100, C(0x7fcff6), C(0xe9f8ff));
    } else if (part == "sun") {
        p.Circle(16, 16, 7, C(0xffc22e));
    } else if (part == "island") {
        p.Ellipse(86, 64, 16, 5, C(0xf6d98b));
        p.Poly({86, 62, 87.5, 44, 89, 44, 88, 62}, C(0xa8743f));
        p.Blob({88, 44, 78, 42, 72, 48, 80, 41}, C(0x3fa34d));
        p.Blob({88, 44, 98, 42, 102, 48, 96, 40}, C(0x3fa34d));
    } else if (part == "sea") {
        p.Hill(64, 1.2, 0.3, C(0x2f9be0));
    } else if (part == "hull") {
        p.Poly({16, 62, 70, 62, 64, 78, 24, 78}, C(0x8d5a3b));
        p.Line(20, 67, 67, 67, 0.8, C(0x5d3a22));
        // The portholes are at x 30, 40, 50 and 60, inside the hull even at its narrower foot,
        // which goes from 24 to 64.
        for (int i = 0; i < 4; ++i) p.Circle(30 + i * 10, 71.5, 1.6, C(0x3e2714));
    } else if (part == "sails") {
        // The mast is drawn before the sails so that they hang in front of it. The sails meet at
        // (42, 38), the lower middle point of one and the upper middle point of the other.
        p.Line(42, 62, 42, 16, 1.4, C(0x5d3a22));
        p.Blob({30, 22, 42, 20, 54, 22, 52, 36, 42, 38, 32, 36}, C(0xfff6e2));
        p.Blob({30, 40, 42, 38, 56, 40, 54, 56, 42, 58, 32, 56}, C(0xfff6e2));
    } else if (part == "flag") {
        // The flag's edge lies on the mast line at x 42, with its upper corner at the mast's top,
        // y 16.
        p.Poly({42, 16, 54, 14, 54, 22, 42, 20}, C(0x263238));
        p.Circle(48, 17.5, 1.8, C(0xffffff));
    } else if (part == "waves") {
        for (int i = 0; i < 6; ++i)
            p.Arc(8 + i * 17, 84 + (i % 2) * 6, 4, 200, 340, 1.0, C(0xd8f1ff));
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The keys are what a drawing is looked up by, and the functions have no other way out of this
// file. Renaming a function is harmless, but changing a key affects whoever uses it.
void AlbumDrawings::AddTownAndTravel(Table& t) {
    t["lighthouse"] = Lighthouse;
    t["balloons"] = Balloons;
    t["city"] = City;
    t["castle"] = Castle;
    t["windmill"] = Windmill;
    t["train"] = Train;
    t["rocket"] = Rocket;
    t["pirate_ship"] = PirateShip;
}

}  // namespace art
