// TutorialArt: a gloved hand, a speech-panel tail and the two special-tile pictures, each drawn
// by its own function and kept for the process.
#include "art/TutorialArt.h"

#include <cairo.h>

#include <cmath>

#include "art/CairoCanvas.h"

namespace art {

using engine::Color;

namespace {

const Color kInk = Color::FromHex(0x3B2A14);
const Color kTileTop = Color::FromHex(0xFBF7EC);
const Color kTileBottom = Color::FromHex(0xE4D9BE);

// The fingertip in the picture, in its pixels from the top left.
constexpr double kTipX = 70, kTipY = 18;
// The hand leans left by this much, so that it reads as reaching in from the lower right.
constexpr double kLean = -0.31;

// The glove's outline as one path, in the upright hand's space with the fingertip at (0, 0).
void GlovePath(cairo_t* cr, const CairoCanvas& k) {
    k.RoundedRect(-22, 0, 44, 160, 22);  // index finger
    cairo_new_sub_path(cr);
    k.RoundedRect(-34, 104, 142, 124, 40);  // palm with the curled fingers
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, -30, 170);
    cairo_rotate(cr, 0.35);
    cairo_scale(cr, 24, 40);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);  // thumb
    cairo_restore(cr);
}

void PaintHand(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_translate(cr, kTipX, kTipY);
    cairo_rotate(cr, kLean);
    // A soft shadow first, so that the hand lifts off whatever it covers.
    cairo_save(cr);
    cairo_translate(cr, 8, 10);
    GlovePath(cr, k);
    k.SetColor(Color(0, 0, 0, 0.22f));
    cairo_fill(cr);
    cairo_restore(cr);
    // One outline round the whole glove, then the fill over its inner half.
    GlovePath(cr, k);
    k.SetColor(kInk);
    cairo_set_line_width(cr, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, 230);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.86, 0.89, 0.93);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // The curled fingers and the finger's crease.
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    k.SetColor(kInk.WithAlpha(0.75f));
    for (double y : {146.0, 184.0}) {
        cairo_move_to(cr, 26, y);
        cairo_curve_to(cr, 50, y + 8, 80, y + 8, 102, y - 2);
    }
    cairo_move_to(cr, 26, 112);
    cairo_line_to(cr, 26, 214);
    cairo_stroke(cr);
    // A highlight down the finger.
    k.SetColor(Color::white().WithAlpha(0.9f));
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, -9, 22);
    cairo_line_to(cr, -9, 88);
    cairo_stroke(cr);
    // The cuff.
    k.RoundedRect(-18, 218, 132, 50, 16);
    k.FillShaded(Color::FromHex(0x6FB4F2), Color::FromHex(0x2F78C8), kInk, 7);
}

void Face(cairo_t* cr, const CairoCanvas& k, int shape, double cx, double cy, double r) {
    switch (shape) {
        case 0:
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            k.FillShaded(Color::FromHex(0xF06A5A), Color::FromHex(0xC0342A),
                         Color::FromHex(0x7A1A14), 3);
            break;
        case 1:
            k.RoundedRect(cx - r, cy - r, 2 * r, 2 * r, r * 0.25);
            k.FillShaded(Color::FromHex(0x5C9CF0), Color::FromHex(0x2A62C0),
                         Color::FromHex(0x163A7A), 3);
            break;
        default:
            k.Polygon(cx, cy + r * 0.15, r * 1.15, 3);
            k.FillShaded(Color::FromHex(0x5ACB6A), Color::FromHex(0x2A8A3A),
                         Color::FromHex(0x165A22), 3);
            break;
    }
}

// A tile lying flat, seen from above: its cream top with a thin edge under it.
void TileBody(const CairoCanvas& k, double x, double y, double w, double h) {
    k.RoundedRect(x, y + 8, w, h, 16);
    k.FillShaded(Color::FromHex(0x8AA0C8), Color::FromHex(0x4A5E88), kInk, 4);
    k.RoundedRect(x, y, w, h, 16);
    k.FillShaded(kTileTop, kTileBottom, kInk, 4);
}

void Arrow(cairo_t* cr, const CairoCanvas& k, double cx, double cy, double r) {
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    k.SetColor(Color::FromHex(0xFFC83D));
    cairo_arc(cr, cx, cy, r, M_PI * 1.15, M_PI * 1.85);
    cairo_stroke(cr);
    // The head sits on the arc's end, along the way the arc runs there.
    const double a = M_PI * 1.85, ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
    const double tx = -std::sin(a), ty = std::cos(a), nx = std::cos(a), ny = std::sin(a);
    cairo_move_to(cr, ex + tx * 26, ey + ty * 26);
    cairo_line_to(cr, ex + nx * 18 - tx * 8, ey + ny * 18 - ty * 8);
    cairo_line_to(cr, ex - nx * 18 - tx * 8, ey - ny * 18 - ty * 8);
    cairo_close_path(cr);
    k.FillShaded(Color::FromHex(0xFFE27A), Color::FromHex(0xF0A020), Color::FromHex(0x9A6400), 3);
}

}  // namespace

engine::Sprite TutorialArt::Hand() {
    static const engine::Sprite s = [] {
        engine::Sprite s;
        s.texture = CairoCanvas::Painted(kHandWidth, kHandHeight, "tutorial_hand",
                                         [](const CairoCanvas& k) { PaintHand(k); });
        return s;
    }();
    return s;
}

engine::Vector2 TutorialArt::HandTip() {
    return {static_cast<float>(kTipX / kHandWidth),
            static_cast<float>(1.0 - (kTipY - 4) / kHandHeight)};
}

engine::Sprite TutorialArt::BubbleTail() {
    static const engine::Sprite s = [] {
        engine::Sprite s;
        s.texture = CairoCanvas::Painted(96, 64, "tutorial_bubble_tail", [](const CairoCanvas& k) {
            cairo_t* cr = k.cr();
            cairo_move_to(cr, 8, 64);
            cairo_line_to(cr, 48, 6);
            cairo_line_to(cr, 88, 64);
            k.SetColor(Color::FromHex(0xFFF6E2));
            cairo_fill_preserve(cr);
            k.SetColor(Color::FromHex(0x79705A));
            cairo_set_line_width(cr, 5);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        });
        return s;
    }();
    return s;
}

engine::Sprite TutorialArt::DoorTile() {
    static const engine::Sprite s = [] {
        engine::Sprite s;
        s.texture = CairoCanvas::Painted(420, 260, "tutorial_door_tile", [](const CairoCanvas& k) {
            cairo_t* cr = k.cr();
            TileBody(k, 40, 80, 340, 160);
            cairo_move_to(cr, 210, 96);
            cairo_line_to(cr, 210, 224);
            k.SetColor(kInk.WithAlpha(0.35f));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            Face(cr, k, 0, 125, 160, 44);
            Face(cr, k, 1, 295, 160, 40);
            // The leaf swings open on the middle hinge, showing a little of the face it hides.
            cairo_move_to(cr, 210, 84);
            cairo_line_to(cr, 350, 62);
            cairo_line_to(cr, 350, 214);
            cairo_line_to(cr, 210, 236);
            cairo_close_path(cr);
            k.FillShaded(Color::FromHex(0xB07A44), Color::FromHex(0x7A4E24),
                         Color::FromHex(0x4A2E12), 5);
            k.SetColor(Color::FromHex(0x5A3818).WithAlpha(0.7f));
            cairo_set_line_width(cr, 3);
            for (double t : {0.34, 0.67}) {
                const double x = 210 + 140 * t;
                cairo_move_to(cr, x, 84 - 22 * t + 6);
                cairo_line_to(cr, x, 236 - 22 * t - 6);
            }
            cairo_stroke(cr);
            cairo_set_line_width(cr, 6);
            k.SetColor(Color::FromHex(0xE0B84A));
            cairo_arc(cr, 318, 150, 13, 0, 2 * M_PI);
            cairo_stroke(cr);
            Arrow(cr, k, 210, 120, 96);
        });
        return s;
    }();
    return s;
}

engine::Sprite TutorialArt::BreadTile() {
    static const engine::Sprite s = [] {
        engine::Sprite s;
        s.texture = CairoCanvas::Painted(420, 260, "tutorial_bread_tile", [](const CairoCanvas& k) {
            cairo_t* cr = k.cr();
            // The loaf the two halves rest in.
            k.RoundedRect(14, 40, 392, 200, 90);
            k.FillShaded(Color::FromHex(0xE8A95A), Color::FromHex(0xA8622A),
                         Color::FromHex(0x6A3A14), 5);
            cairo_set_line_width(cr, 8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            k.SetColor(Color::FromHex(0xF6D8A0));
            for (double x : {40.0, 380.0}) {
                cairo_move_to(cr, x, 110);
                cairo_curve_to(cr, x + (x < 200 ? 8 : -8), 140, x, 170, x + (x < 200 ? 6 : -6),
                               190);
            }
            cairo_stroke(cr);
            // Two halves, each showing the one face it has.
            TileBody(k, 66, 64, 136, 150);
            TileBody(k, 218, 64, 136, 150);
            Face(cr, k, 2, 134, 138, 40);
            Face(cr, k, 0, 286, 138, 40);
        });
        return s;
    }();
    return s;
}

}  // namespace art
