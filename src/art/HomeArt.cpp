// HomeArt: the home backdrop, the profile pictures and the home icons, drawn with cairo.
#include "art/HomeArt.h"

#include <cairo.h>

#include <cmath>
#include <map>

#include "art/CairoCanvas.h"
#include "art/IconOutline.h"
#include "platform/app/Log.h"

namespace art {

namespace {

using engine::Color;
// Draws the home pictures as vector shapes and hands them out as cached sprites. Each texture gets
// a callback that paints on a CairoCanvas and returns the pixels. Icons go from the Painters table
// through IconOutline, avatars from a row of kAvatars through PaintAvatar, and the backdrop is one
// painting cut into tiles. Icons and avatars use fixed coordinates on a 128 by 128 picture whose
// centre C is 64. Later shapes cover earlier ones, so the order of the drawing calls matters.
constexpr double S = HomeArt::kIconSize, C = S / 2;
const Color kInk = Color::FromHex(0x3B2A14);
const Color kWhite = Color::white();

// Strokes the path built so far and uses it up, as cairo_stroke clears it, so the next shape
// starts afresh. Width, caps and joins stay set on the context.
void Line(cairo_t* cr, double w, Color c, const CairoCanvas& k) {
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    k.SetColor(c);
    cairo_stroke(cr);
}

// A domino standing upright, with two pip faces.
void Domino(const CairoCanvas& k, double x, double y, double w, double angle) {
    cairo_t* cr = k.cr();
    cairo_save(cr);
    // Puts the origin at the middle of the foot, so x and y say where the domino stands and the
    // angle tips it about that point. Positive angles lean right, because y runs downwards.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The body reaches from -h up to 0 at the foot. With w at 38, h is 76, the dividing line lies
    // at -38 and the pips at -57 and -19, the middle of each half.
    const double h = w * 2;
    k.RoundedRect(-w / 2, -h, w, h, w * 0.18);
    k.FillShaded(Color::FromHex(0xFFFDF4), Color::FromHex(0xE8DCC0), kInk, w * 0.06);
    cairo_move_to(cr, -w * 0.38, -h / 2);
    cairo_line_to(cr, w * 0.38, -h / 2);
    Line(cr, w * 0.05, kInk, k);
    k.SetColor(kInk);
    for (double py : {-h * 0.75, -h * 0.25}) {
        cairo_arc(cr, 0, py, w * 0.1, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Cloud(const CairoCanvas& k, double x, double y, double s) {
    cairo_t* cr = k.cr();
    // The discs are filled one by one, so where two overlap the cover rises from 0.9 to 0.99.
    // Filling at once also keeps cairo from joining one disc to the next with a straight line.
    k.SetColor(Color(1, 1, 1, 0.9f));
    for (auto [dx, dy, r] :
         {std::tuple{0.0, 0.0, 1.0}, {0.9, 0.2, 0.75}, {-0.9, 0.25, 0.7}, {0.4, -0.45, 0.7}})
        cairo_arc(cr, x + dx * s, y + dy * s, r * s, 0, 2 * M_PI), cairo_fill(cr);
}

// --- icons ---

void HomeIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    // Roof and walls are one path, so no line divides them. The roof spans x 14 to 114 and the
    // walls 28 to 100, which leaves eaves of 14 on both sides.
    cairo_move_to(cr, C, 16);
    cairo_line_to(cr, 114, 62);
    cairo_line_to(cr, 100, 62);
    cairo_line_to(cr, 100, 110);
    cairo_line_to(cr, 28, 110);
    cairo_line_to(cr, 28, 62);
    cairo_line_to(cr, 14, 62);
    cairo_close_path(cr);
    k.FillShaded(Color::FromHex(0xFFE9A8), Color::FromHex(0xF2B33D), kInk, 6);
    k.RoundedRect(52, 72, 24, 38, 4);
    k.FillShaded(Color::FromHex(0xB8703A), Color::FromHex(0x8A4E22), kInk, 3);
}

void ShopIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    k.RoundedRect(22, 44, 84, 68, 10);
    k.FillShaded(Color::FromHex(0xFF9B6A), Color::FromHex(0xE0562E), kInk, 6);
    // Angles grow clockwise on screen, so M_PI to 2 * M_PI is the upper half of the circle. The
    // handle rises from y 46, just inside the bag, to 24.
    cairo_arc(cr, C, 46, 22, M_PI, 2 * M_PI);
    Line(cr, 8, kInk, k);
    cairo_arc(cr, C, 78, 12, 0, 2 * M_PI);
    k.FillShaded(Color::FromHex(0xFFE27A), Color::FromHex(0xE09A12), kInk, 3);
}

void CollectionIcon(const CairoCanvas& k) {
    Domino(k, 46, 112, 38, -0.25);
    Domino(k, 82, 112, 38, 0.2);
}

void AlbumIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    k.RoundedRect(18, 22, 92, 84, 10);
    k.FillShaded(Color::FromHex(0x7FC8F8), Color::FromHex(0x3C8FD8), kInk, 6);
    cairo_move_to(cr, 26, 96);
    cairo_line_to(cr, 56, 56);
    cairo_line_to(cr, 76, 80);
    cairo_line_to(cr, 88, 66);
    cairo_line_to(cr, 104, 96);
    cairo_close_path(cr);
    k.FillShaded(Color::FromHex(0x8EE07A), Color::FromHex(0x3FA044), kInk, 3);
    cairo_arc(cr, 86, 42, 10, 0, 2 * M_PI);
    k.FillShaded(Color::FromHex(0xFFF1A0), Color::FromHex(0xFFC83D), kInk, 2);
}

void WheelIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    const Color slices[] = {Color::FromHex(0xE5493A), Color::FromHex(0xFFC83D),
                            Color::FromHex(0x55C75A), Color::FromHex(0x3F8FE0)};
    for (int i = 0; i < 8; ++i) {
        // Starting at the centre turns the arc into a wedge. Eight wedges of 45 degrees share four
        // colours, so wedges 1 and 5, which face each other, match.
        cairo_move_to(cr, C, C);
        cairo_arc(cr, C, C, 52, i * M_PI / 4, (i + 1) * M_PI / 4);
        cairo_close_path(cr);
        k.SetColor(slices[i % 4]);
        cairo_fill(cr);
    }
    // Rim and hub come after the wedges, to cover their outer edges and the point where they meet.
    cairo_arc(cr, C, C, 52, 0, 2 * M_PI);
    Line(cr, 6, kInk, k);
    cairo_arc(cr, C, C, 12, 0, 2 * M_PI);
    k.FillShaded(kWhite, Color::FromHex(0xDDDDDD), kInk, 3);
}

void NoAdsIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    // A little screen with a play mark, crossed out.
    k.RoundedRect(22, 34, 84, 60, 10);
    k.FillShaded(kWhite, Color::FromHex(0xE6E6E6), kInk, 5);
    cairo_move_to(cr, 54, 48);
    cairo_line_to(cr, 80, 64);
    cairo_line_to(cr, 54, 80);
    cairo_close_path(cr);
    k.SetColor(kInk);
    cairo_fill(cr);
    cairo_arc(cr, C, C, 54, 0, 2 * M_PI);
    Line(cr, 10, Color::FromHex(0xE5493A), k);
    // The ends lie 38 across and 38 down or up from the centre, about 53.7 away, so the bar meets
    // the ring of radius 54.
    cairo_move_to(cr, C - 38, C + 38);
    cairo_line_to(cr, C + 38, C - 38);
    Line(cr, 10, Color::FromHex(0xE5493A), k);
}

void RomeIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    // An arena of arches.
    cairo_arc(cr, C, 112, 56, M_PI, 2 * M_PI);
    k.FillShaded(Color::FromHex(0xF4D9A6), Color::FromHex(0xC99858), kInk, 5);
    k.SetColor(Color::FromHex(0x7A5226));
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            const double x = 28 + i * 18, y = 84 + row * 20;
            k.RoundedRect(x, y, 10, 14, 5);
            cairo_fill(cr);
        }
}

void NewYorkIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    // Left edge, top and width of each tower. The height is 112 less the top, so all stand on one
    // ground line: a top of 30 gives a height of 82.
    const double towers[][3] = {{16, 60, 22}, {40, 30, 22}, {64, 46, 22}, {88, 70, 24}};
    for (const auto& t : towers) {
        k.RoundedRect(t[0], t[1], t[2], 112 - t[1], 3);
        k.FillShaded(Color::FromHex(0x9FB7D8), Color::FromHex(0x4C6A98), kInk, 4);
    }
    // 51 is the middle of the second tower, 40 plus half of 22, so the mast has to move with that
    // tower.
    cairo_move_to(cr, 51, 30);
    cairo_line_to(cr, 51, 12);
    Line(cr, 4, kInk, k);
    k.SetColor(Color::FromHex(0xFFE27A));
    for (const auto& t : towers)
        for (double y = t[1] + 10; y < 104; y += 16) {
            // Windows sit 6 in from either side. A tower with its top at 60 gets rows at 70, 86
            // and 102; the limit of 104 keeps a window 7 high above the ground at 112.
            cairo_rectangle(cr, t[0] + 6, y, 5, 7);
            cairo_rectangle(cr, t[0] + t[2] - 11, y, 5, 7);
        }
    cairo_fill(cr);
}

void MusicIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_move_to(cr, 50, 92);
    cairo_line_to(cr, 50, 28);
    cairo_line_to(cr, 100, 18);
    cairo_line_to(cr, 100, 82);
    Line(cr, 9, kWhite, k);
    cairo_move_to(cr, 50, 40);
    cairo_line_to(cr, 100, 30);
    Line(cr, 9, kWhite, k);
    for (auto [x, y] : {std::pair{38.0, 94.0}, {88.0, 84.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Widens the head to 15.6 by 12, enough to reach its stem. The path survives
        // cairo_restore, so the shape stays wide while the painting runs on the normal axes.
        cairo_scale(cr, 1.3, 1.0);
        cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
        cairo_restore(cr);
        k.FillShaded(kWhite, Color::FromHex(0xE0E8F0), kInk, 0);
    }
}

void SoundIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_move_to(cr, 20, 50);
    cairo_line_to(cr, 42, 50);
    cairo_line_to(cr, 68, 26);
    cairo_line_to(cr, 68, 102);
    cairo_line_to(cr, 42, 78);
    cairo_line_to(cr, 20, 78);
    cairo_close_path(cr);
    k.FillShaded(kWhite, Color::FromHex(0xE0E8F0), kInk, 0);
    for (double r : {20.0, 36.0}) {
        // 0.8 radians is about 46 degrees either side of straight right. Strokes 8 wide at radii
        // 20 and 36 leave a gap of 8 between the waves.
        cairo_arc(cr, 70, 64, r, -0.8, 0.8);
        Line(cr, 8, kWhite, k);
    }
}

void PrivacyIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_move_to(cr, C, 14);
    // The left half mirrors the right about C, x becoming 128 - x (84 and 44, 106 and 22), so a
    // changed point needs its partner changed too.
    cairo_curve_to(cr, 84, 26, 100, 26, 106, 28);
    cairo_curve_to(cr, 106, 80, 90, 102, C, 116);
    cairo_curve_to(cr, 38, 102, 22, 80, 22, 28);
    cairo_curve_to(cr, 28, 26, 44, 26, C, 14);
    cairo_close_path(cr);
    k.FillShaded(kWhite, Color::FromHex(0xE0E8F0), kInk, 0);
    cairo_move_to(cr, 44, 64);
    cairo_line_to(cr, 58, 80);
    cairo_line_to(cr, 86, 46);
    Line(cr, 10, Color::FromHex(0x3F8FE0), k);
}

void FeedbackIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    k.RoundedRect(16, 32, 96, 66, 10);
    k.FillShaded(kWhite, Color::FromHex(0xE0E8F0), kInk, 0);
    cairo_move_to(cr, 22, 40);
    cairo_line_to(cr, C, 72);
    cairo_line_to(cr, 106, 40);
    Line(cr, 7, Color::FromHex(0xFF8A3D), k);
}

void RestoreIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    // Runs 324 degrees clockwise from -63, leaving a gap at the top. It starts near (81, 30), a
    // spot the arrowhead below covers.
    cairo_arc(cr, C, C, 38, -M_PI * 0.35, M_PI * 1.45);
    Line(cr, 12, kWhite, k);
    cairo_move_to(cr, 74, 14);
    cairo_line_to(cr, 104, 36);
    cairo_line_to(cr, 72, 50);
    cairo_close_path(cr);
    k.FillShaded(kWhite, kWhite, kWhite, 0);
}

void QuitIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    k.RoundedRect(20, 20, 54, 88, 8);
    Line(cr, 9, kWhite, k);
    cairo_move_to(cr, 52, C);
    cairo_line_to(cr, 110, C);
    Line(cr, 10, kWhite, k);
    cairo_move_to(cr, 92, 44);
    cairo_line_to(cr, 110, C);
    cairo_line_to(cr, 92, 84);
    Line(cr, 10, kWhite, k);
}

void EditIcon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_save(cr);
    cairo_translate(cr, C, C);
    cairo_rotate(cr, M_PI / 4);
    // The pencil is drawn upright about the origin, its body ending at y 30 where the point
    // begins. The turn of 45 degrees carries the tip from (0, 54) to about (26, 102), the lower
    // left.
    k.RoundedRect(-14, -54, 28, 84, 4);
    k.FillShaded(Color::FromHex(0xFFD75E), Color::FromHex(0xF2A81D), kInk, 4);
    cairo_move_to(cr, -14, 30);
    cairo_line_to(cr, 0, 54);
    cairo_line_to(cr, 14, 30);
    cairo_close_path(cr);
    k.FillShaded(Color::FromHex(0xF4D9A6), Color::FromHex(0xC99858), kInk, 4);
    cairo_restore(cr);
}

const std::map<std::string, void (*)(const CairoCanvas&)>& Painters() {
    // The one list of home icons: Icon looks names up here and IconNames reads the keys, so a new
    // icon needs its painter and a row here.
    static const std::map<std::string, void (*)(const CairoCanvas&)> p = {
        {"home", HomeIcon},       {"shop", ShopIcon},        {"collection", CollectionIcon},
        {"album", AlbumIcon},     {"wheel", WheelIcon},      {"no_ads", NoAdsIcon},
        {"rome", RomeIcon},       {"new_york", NewYorkIcon}, {"music", MusicIcon},
        {"sound", SoundIcon},     {"privacy", PrivacyIcon},  {"feedback", FeedbackIcon},
        {"restore", RestoreIcon}, {"quit", QuitIcon},        {"edit", EditIcon},
    };
    return p;
}

// --- profile pictures: a character on a coloured disc; each differs in colour and shape ---

struct AvatarLook {
    // Hair colours styles 2 to 4 and the cat's ears. A cap takes its shades from the background
    // instead.
    uint32_t background, skin, hair;
    int hairStyle;  // 0 none, 1 cap, 2 long, 3 spiky, 4 bun
    int extra;      // 0 none, 1 glasses, 2 blush, 3 ears (a cat), 4 bow
};

// The row number is the avatar id, so moving a row changes the picture that an id shows. If
// kAvatarCount grew without a new row, the last entry would be all zeros.
const AvatarLook kAvatars[HomeArt::kAvatarCount] = {
    {0x3F8FE0, 0xF6C9A0, 0x5A3A1E, 1, 0}, {0xE5493A, 0xE8B48A, 0x2A1A10, 2, 2},
    {0x55C75A, 0xC68C5E, 0x1A1A1A, 3, 1}, {0xFFC83D, 0xF6D2B0, 0xD8862E, 4, 4},
    {0x8A5CD0, 0x8D5A3A, 0x111111, 0, 1}, {0xFF8A3D, 0xF0C098, 0xB0321E, 2, 0},
    {0x2EB5A8, 0xFFE2C4, 0xF2D16B, 3, 2}, {0xD04F8E, 0xB97A50, 0x3A2414, 4, 0},
    {0x6D7F8C, 0xF9D6B8, 0x888888, 1, 1}, {0xF2A81D, 0xFFB38A, 0xFF7A2E, 0, 3},
    {0x3C5BA8, 0xEAC39C, 0x6B4426, 2, 4}, {0x7AC943, 0x6E4A30, 0x0E0E0E, 3, 3},
};

void PaintAvatar(const CairoCanvas& k, const AvatarLook& a) {
    cairo_t* cr = k.cr();
    const Color bg = Color::FromHex(a.background), skin = Color::FromHex(a.skin),
                hair = Color::FromHex(a.hair);
    cairo_arc(cr, C, C, 60, 0, 2 * M_PI);
    k.FillShaded(Shade(bg, -0.25f), bg, Shade(bg, 0.45f), 5);
    // Shoulders.
    cairo_arc(cr, C, 132, 44, M_PI, 2 * M_PI);
    k.FillShaded(kWhite, Color::FromHex(0xDDE4EA), Shade(bg, 0.5f), 3);
    if (a.hairStyle == 2) {
        // Long hair goes behind the face, which is painted later. It spans x 28 to 100 against the
        // face's 34 to 94, so a strip of 6 shows at each side.
        k.RoundedRect(C - 36, 34, 72, 74, 30);
        k.FillShaded(hair, Shade(hair, 0.2f), Shade(hair, 0.5f), 3);
    }
    if (a.extra == 3) {
        // The side factor mirrors the ear about C. Ears come before face and hair so that both lie
        // over them.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, C + side * 18, 36);
            cairo_line_to(cr, C + side * 34, 16);
            cairo_line_to(cr, C + side * 38, 46);
            cairo_close_path(cr);
            k.FillShaded(hair, Shade(hair, 0.2f), Shade(hair, 0.5f), 3);
        }
    }
    // Eyes, mouth, hair and extras are placed by hand to fit this circle, so moving or resizing it
    // means shifting them as well.
    cairo_arc(cr, C, 62, 30, 0, 2 * M_PI);
    k.FillShaded(Shade(skin, -0.1f), skin, Shade(skin, 0.45f), 3);
    switch (a.hairStyle) {
        case 1:
            cairo_arc(cr, C, 56, 32, M_PI, 2 * M_PI);
            k.FillShaded(Shade(bg, 0.1f), Shade(bg, 0.3f), Shade(bg, 0.6f), 3);
            // The peak runs from x 62 to 106, past the edge of the face at 94, so the cap points
            // to the right.
            k.RoundedRect(C - 2, 50, 44, 10, 5);
            k.FillShaded(Shade(bg, 0.2f), Shade(bg, 0.35f), Shade(bg, 0.6f), 2);
            break;
        case 2:
        case 4:
            // Cairo fills an open arc as if a straight line closed it. That line falls at about y
            // 53, so the fringe ends above the eyes, whose tops are at 59.5.
            cairo_arc(cr, C, 58, 31, M_PI * 1.05, M_PI * 1.95);
            k.FillShaded(hair, Shade(hair, 0.2f), Shade(hair, 0.5f), 3);
            if (a.hairStyle == 4) {
                cairo_arc(cr, C, 24, 14, 0, 2 * M_PI);
                k.FillShaded(hair, Shade(hair, 0.2f), Shade(hair, 0.5f), 3);
            }
            break;
        case 3:
            for (int i = 0; i < 5; ++i) {
                // Spikes stand at x 36, 50, 64, 78 and 92. Each is 18 wide at a spacing of 14, so
                // neighbours overlap by 4, and the tips alternate between y 24 and 30.
                const double x = C - 28 + i * 14;
                cairo_move_to(cr, x - 9, 52);
                cairo_line_to(cr, x, 24 + (i % 2) * 6);
                cairo_line_to(cr, x + 9, 52);
                cairo_close_path(cr);
            }
            k.FillShaded(hair, Shade(hair, 0.2f), Shade(hair, 0.5f), 2);
            break;
        default:
            break;
    }
    k.SetColor(kInk);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, C + side * 11, 64, 4.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // 36 to 144 degrees is the bottom of the circle, as y runs downwards, which makes a smile.
    cairo_arc(cr, C, 72, 10, 0.2 * M_PI, 0.8 * M_PI);
    Line(cr, 3.5, kInk, k);
    if (a.extra == 1) {
        for (double side : {-1.0, 1.0}) {
            cairo_arc(cr, C + side * 11, 64, 9, 0, 2 * M_PI);
            Line(cr, 3, kInk, k);
        }
        // The lenses are centred on the eyes at x 53 and 75 with radius 9, so their inner edges
        // are at 62 and 66. This bridge fills exactly that gap.
        cairo_move_to(cr, C - 2, 64);
        cairo_line_to(cr, C + 2, 64);
        Line(cr, 3, kInk, k);
    } else if (a.extra == 2) {
        k.SetColor(Color::FromHex(0xFF7A8A).WithAlpha(0.6f));
        for (double side : {-1.0, 1.0}) {
            cairo_arc(cr, C + side * 19, 74, 5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else if (a.extra == 4) {
        for (double side : {-1.0, 1.0}) {
            // Both loops start from the knot at (86, 34) and spread to x 72 and 100. They form one
            // path, painted once after the loop.
            cairo_move_to(cr, C + 22, 34);
            cairo_line_to(cr, C + 22 + side * 14, 26);
            cairo_line_to(cr, C + 22 + side * 14, 42);
            cairo_close_path(cr);
        }
        k.FillShaded(Color::FromHex(0xFF6FA8), Color::FromHex(0xE5357A), kInk, 2);
    }
}

// Paints from back to front. Only the sky and hills follow W and H; sun, clouds, lake, trees and
// dominoes have fixed places meant for 540 by 960.
void PaintBackdrop(const CairoCanvas& k, int W, int H) {
    {
        cairo_t* cr = k.cr();
        // The gradient ends at 62% of the height, about y 595. Below that cairo carries on the
        // last colour.
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, H * 0.62);
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.70, 0.95);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.80, 0.93, 1.0);
        cairo_rectangle(cr, 0, 0, W, H);
        cairo_set_source(cr, sky);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so ours must be given up here or the
        // pattern would leak.
        cairo_pattern_destroy(sky);
        // Sun with a soft halo.
        cairo_pattern_t* halo = cairo_pattern_create_radial(420, 150, 10, 420, 150, 120);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.6, 0.9);
        // Alpha reaches 0 at radius 120, the same radius as the disc filled below, so the halo has
        // no visible edge.
        cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.6, 0);
        cairo_arc(cr, 420, 150, 120, 0, 2 * M_PI);
        cairo_set_source(cr, halo);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
        cairo_arc(cr, 420, 150, 44, 0, 2 * M_PI);
        k.FillShaded(Color::FromHex(0xFFF3A8), Color::FromHex(0xFFD04A), Color::FromHex(0xFFC83D),
                     2);
        Cloud(k, 110, 170, 34);
        Cloud(k, 300, 260, 24);
        Cloud(k, 470, 330, 20);
        // Far hills, near hills, the lake and the meadow.
        auto hill = [&](double y, double amp, double phase, Color top, Color bottom) {
            // The path goes from the bottom left corner along the crest to the bottom right. Steps
            // of 10 land exactly on a W of 540. The two waves shift the crest by at most 1.4 times
            // amp, so 470 with 26 stays between about 434 and 506.
            cairo_move_to(cr, 0, H);
            for (int x = 0; x <= W; x += 10)
                cairo_line_to(cr, x,
                              y + amp * std::sin(x / 90.0 + phase) +
                                  amp * 0.4 * std::sin(x / 37.0 + phase * 2));
            cairo_line_to(cr, W, H);
            cairo_close_path(cr);
            k.FillShaded(top, bottom, top.WithAlpha(0), 0);
        };
        hill(470, 26, 0.5, Color::FromHex(0x8FCB8A), Color::FromHex(0x5FA862));
        hill(540, 22, 2.1, Color::FromHex(0x72C165), Color::FromHex(0x3E9A48));
        cairo_save(cr);
        cairo_translate(cr, 150, 640);
        // Flattens the circle to 300 by 84. The scale is undone before painting, so the outline
        // keeps an even width.
        cairo_scale(cr, 1.0, 0.28);
        cairo_arc(cr, 0, 0, 150, 0, 2 * M_PI);
        cairo_restore(cr);
        k.FillShaded(Color::FromHex(0x8FD3F2), Color::FromHex(0x4AA6DA), Color::FromHex(0x3C8FC0),
                     3);
        hill(700, 14, 4.0, Color::FromHex(0x66BB55), Color::FromHex(0x2F8A3A));
        // Trees along the far meadow.
        for (auto [x, y, s] : {std::tuple{40.0, 560.0, 1.0},
                               {90.0, 548.0, 0.8},
                               {480.0, 556.0, 1.1},
                               {520.0, 570.0, 0.9},
                               {330.0, 575.0, 0.7}}) {
            // y is the top of the trunk, and the crown is painted over it. At scale 1 and y 560
            // the crown reaches 576 and the trunk 586, so 10 pixels of trunk show.
            k.RoundedRect(x - 4 * s, y, 8 * s, 26 * s, 2);
            k.SetColor(Color::FromHex(0x7A5226));
            cairo_fill(cr);
            cairo_arc(cr, x, y - 6 * s, 22 * s, 0, 2 * M_PI);
            k.FillShaded(Color::FromHex(0x5DBA5A), Color::FromHex(0x2E8A3A),
                         Color::FromHex(0x236B2C), 2);
        }
        // Dominoes standing in a curve across the meadow, the last ones toppling.
        for (int i = 0; i < 9; ++i) {
            const double t = i / 8.0;
            const double x = 60 + t * 430;
            const double y = 860 - 90 * std::sin(t * M_PI) + t * 20;
            // Numbers 7 and 8 lean by 0.35 and 0.7 radians, about 20 and 40 degrees; the others
            // stand upright.
            const double lean = i >= 7 ? (i - 6) * 0.35 : 0.0;
            Domino(k, x, y, 30 + 6 * std::sin(t * M_PI), lean);
        }
    }
}

}  // namespace

engine::Sprite HomeArt::Backdrop(int column, int row) {
    // N has to divide both sizes evenly, here into tiles of 270 by 480, as whole-number division
    // would drop the remaining pixels.
    constexpr int W = 540, H = 960, N = kBackdropTiles;
    static const std::vector<engine::Sprite> kTiles = [] {
        // The tiles are cut from one picture, painted when the first tile is needed and let
        // go once every tile has taken its part.
        struct Whole {
            engine::PixelBuffer px;
            int cutsLeft = 0;
        };
        // Each tile's callback holds this pointer, so the shared picture outlives the lambda that
        // builds the list.
        auto whole = std::make_shared<Whole>();
        std::vector<engine::Sprite> tiles;
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) {
                engine::Sprite s;
                s.texture = std::make_shared<const engine::Texture2D>(
                    W / N, H / N,
                    [whole, r, c] {
                        // Whichever tile is asked first does the painting, so the order does not
                        // matter. A request after the release paints the picture again and
                        // restarts the count.
                        if (whole->px.empty()) {
                            CairoCanvas k(W, H);
                            PaintBackdrop(k, W, H);
                            whole->px = k.Pixels();
                            whole->cutsLeft = N * N;
                        }
                        engine::PixelBuffer part(W / N, H / N);
                        for (int y = 0; y < part.height; ++y)
                            for (int x = 0; x < part.width; ++x) {
                                // Shifts by whole tiles: pixel (0, 0) of the tile at row 1, column
                                // 0 comes from (0, 480).
                                const uint8_t* from =
                                    whole->px.At(c * part.width + x, r * part.height + y);
                                std::copy(from, from + 4, part.At(x, y));
                            }
                        if (--whole->cutsLeft <= 0) whole->px = engine::PixelBuffer();
                        return part;
                    },
                    "home_backdrop_" + std::to_string(r * N + c), true);
                tiles.push_back(s);
            }
        return tiles;
    }();
    if (column < 0 || column >= N || row < 0 || row >= N) return {};
    return kTiles[static_cast<size_t>(row * N + column)];
}

engine::Sprite HomeArt::Avatar(int id) {
    static std::map<int, engine::Sprite> cache;
    // Checked before anything else, so the callback cannot index past kAvatars.
    if (id < 0 || id >= kAvatarCount) return {};
    if (auto it = cache.find(id); it != cache.end()) return it->second;
    engine::Sprite s;
    s.texture = CairoCanvas::Painted(kIconSize, kIconSize, "avatar_" + std::to_string(id),
                                     [id](const CairoCanvas& k) { PaintAvatar(k, kAvatars[id]); });
    return cache[id] = s;
}

const std::vector<std::string>& HomeArt::IconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        // A std::map walks its keys in order, so the names come out alphabetically, from album to
        // wheel.
        for (const auto& [name, paint] : Painters()) n.push_back(name);
        return n;
    }();
    return names;
}

engine::Sprite HomeArt::Icon(const std::string& name, bool onDarkBar) {
    // The flag is part of the key because the two versions are different pictures.
    static std::map<std::pair<std::string, bool>, engine::Sprite> cache;
    if (auto it = cache.find({name, onDarkBar}); it != cache.end()) return it->second;
    const auto p = Painters().find(name);
    if (p == Painters().end()) {
        engine::Log::Warning("home icon \"" + name + "\" does not exist");
        // Nothing is cached for an unknown name, so every further call with it warns again.
        return {};
    }
    engine::Sprite s;
    s.texture = std::make_shared<engine::Texture2D>(
        kIconSize, kIconSize,
        [paint = p->second, onDarkBar] {
            CairoCanvas k(kIconSize, kIconSize);
            paint(k);
            engine::PixelBuffer pixels = IconOutline::Around(k.Pixels(), IconOutline::Ink(), 5);
            // Must follow the dark outline, since it grows from the result: 5 pixels of ink, then
            // 4 of light. The picture keeps its size, so the part of a ring that passes its edge
            // is cut off.
            if (onDarkBar) pixels = IconOutline::Around(pixels, Color::FromHex(0xF6EEDA), 4);
            return pixels;
        },
        std::string(onDarkBar ? "home_bar_icon_" : "home_icon_") + name);
    return cache[{name, onDarkBar}] = s;
}

}  // namespace art
