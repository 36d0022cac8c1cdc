// TileBackPictures: small cairo drawings, repeated across a back's face.
#include "art/TileBackPictures.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "art/CairoCanvas.h"
#include "art/TileBackArt.h"

namespace art {

namespace {

using engine::Color;
// Draws the themed motifs for tile backs, one function to a picture, all with the same parameters
// so that a table can hold them. Draw turns a picture number into a place in that table, calls the
// function with the base and accent colours, and puts the cairo state back afterwards. The
// functions build paths and mostly hand them to Fill and Stroke, which set the colour and use the
// path up, so what is painted later lies on top. Random-looking marks come from a seeded
// generator. Nothing here clips: shapes may run past the panel, and the caller must cut them off.
constexpr double W = TileBackArt::kWidth, H = TileBackArt::kHeight;

// Uses up the current path, so a shape that is both filled and outlined has to be built twice.
void Fill(const CairoCanvas& k, Color c) {
    k.SetColor(c);
    cairo_fill(k.cr());
}

// Leaves the round caps and joins set for what follows; Canes has to undo the caps for its dashes.
void Stroke(const CairoCanvas& k, Color c, double width) {
    k.SetColor(c);
    cairo_set_line_width(k.cr(), width);
    cairo_set_line_cap(k.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(k.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(k.cr());
}

// Builds a unit circle under a scaled and turned coordinate system, then restores before anything
// is painted, so a later stroke has an even width all round. It only adds to the path, which lets
// several ellipses share one Fill. The turn is in radians, clockwise on screen. Neither radius may
// be zero: cairo cannot invert such a scale and the context would stay in error.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double turn = 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// An open spiral path whose radius grows by `growth` per radian, from angle t0 to t1.
void Spiral(cairo_t* cr, double cx, double cy, double growth, double t0, double t1, double phase) {
    cairo_new_sub_path(cr);
    // The radius depends on t itself, not on the distance from t0, so pieces drawn with adjoining
    // ranges join up. After the new sub-path the first cairo_line_to acts as a move.
    for (double t = t0; t <= t1; t += 0.1) {
        const double r = 2 + t * growth;
        cairo_line_to(cr, cx + r * std::cos(t + phase), cy + r * std::sin(t + phase));
    }
}

// The same scatter on every run: the backs must look the same each time.
struct Scatter {
    uint32_t state;
    double Next() {
        // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The top 24 bits are
        // divided by 2^24, so the result is at least 0 and always below 1; seed 7 gives about
        // 0.239 first.
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
};

void Bats(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    // The right half of the outline, from top to bottom; both ends have x = 0, so they lie on the
    // axis of the mirror.
    const double wing[][2] = {{0, -6}, {5, -13}, {8, -6}, {16, -12}, {36, -14}, {30, -4},
                              {24, 6}, {18, 0},  {12, 8}, {5, 3},    {0, 10}};
    for (int i = 0; i < 3; ++i) {
        const double cx = 50 + i * 78, cy = H / 2 + (i == 1 ? -14 : 10), s = i == 1 ? 1.1 : 0.9;
        cairo_move_to(cr, cx, cy + wing[0][1] * s);
        for (const auto& p : wing) cairo_line_to(cr, cx + p[0] * s, cy + p[1] * s);
        // The same points backwards with x negated make the left half. The 10 is the last index of
        // wing and has to follow its length.
        for (int j = 10; j >= 0; --j) cairo_line_to(cr, cx - wing[j][0] * s, cy + wing[j][1] * s);
        cairo_close_path(cr);
    }
    Fill(k, accent);
}

void Ghosts(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 3; ++i) {
        const double cx = 52 + i * 76, cy = H / 2 + (i == 1 ? -10 : 4);
        cairo_move_to(cr, cx - 20, cy + 28);
        cairo_line_to(cr, cx - 20, cy - 4);
        cairo_arc(cr, cx, cy - 4, 20, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + 20, cy + 28);
        // The hem runs right to left between cy + 20 and cy + 28: x goes to cx + 10, cx, cx - 10
        // and cx - 20, and the last point is the one the outline started from.
        for (int s = 0; s < 4; ++s)
            cairo_line_to(cr, cx + 20 - 10 * (s + 1), cy + (s % 2 ? 28 : 20));
        cairo_close_path(cr);
        Fill(k, accent);
        Ellipse(cr, cx - 7, cy - 6, 4, 6);
        Ellipse(cr, cx + 7, cy - 6, 4, 6);
        Ellipse(cr, cx, cy + 8, 5, 4);
        Fill(k, base);
    }
}

void Web(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    const double cx = W / 2, cy = H / 2;
    for (int s = 0; s < 12; ++s) {
        const double a = s * M_PI / 6;
        // 150 is more than the 143 pixels from the centre to a corner, so the spokes reach the
        // edge in every direction. The rings have twelve corners to match the twelve spokes.
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 150 * std::cos(a), cy + 150 * std::sin(a));
    }
    for (int ring = 1; ring <= 6; ++ring) k.Polygon(cx, cy, ring * 22, 12);
    Stroke(k, accent, 2.5);
    // A spider hanging from its thread.
    cairo_move_to(cr, 200, 10);
    cairo_line_to(cr, 200, 70);
    Stroke(k, accent, 2);
    Ellipse(cr, 200, 78, 9, 11);
    Fill(k, accent);
    for (int side : {-1, 1})
        for (int leg = 0; leg < 3; ++leg) {
            cairo_move_to(cr, 200, 76 + leg * 5);
            cairo_line_to(cr, 200 + side * 18, 70 + leg * 9);
        }
    Stroke(k, accent, 2.5);
}

void Trees(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 4; ++i) {
        const double cx = 38 + i * 60, top = i % 2 ? 22 : 34;
        for (int tier = 0; tier < 3; ++tier) {
            // Tiers are 30 high but only 22 apart, so each overlaps the next by 8. The last one
            // ends at top + 74, where the trunk begins.
            const double y = top + tier * 22, half = 16 + tier * 6;
            cairo_move_to(cr, cx, y);
            cairo_line_to(cr, cx + half, y + 30);
            cairo_line_to(cr, cx - half, y + 30);
            cairo_close_path(cr);
        }
        Fill(k, accent);
        cairo_rectangle(cr, cx - 5, top + 74, 10, 14);
        Fill(k, Shade(base, -0.4f));
        k.Polygon(cx, top - 2, 8, 5, 3.5, -90);
        Fill(k, Color::FromHex(0xFFD84A));
    }
}

void Gifts(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    const Color ribbon = Color::FromHex(0xFFD84A);
    for (int i = 0; i < 3; ++i) {
        const double cx = 50 + i * 78, w = i == 1 ? 56 : 48, h = i == 1 ? 50 : 42;
        // Measured up from a common floor at H - 18 = 110, so that the taller middle box stands
        // level with the others.
        const double y = H - 18 - h;
        cairo_rectangle(cr, cx - w / 2, y, w, h);
        Fill(k, accent);
        cairo_rectangle(cr, cx - 4, y, 8, h);
        cairo_rectangle(cr, cx - w / 2, y + h / 2 - 4, w, 8);
        Fill(k, ribbon);
        Ellipse(cr, cx - 10, y - 7, 10, 6, 0.4);
        Ellipse(cr, cx + 10, y - 7, 10, 6, -0.4);
        Stroke(k, ribbon, 4);
    }
}

void Canes(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    const double dash[] = {9, 9};
    for (int i = 0; i < 4; ++i) {
        const double x = 40 + i * 58;
        cairo_move_to(cr, x, H - 14);
        cairo_line_to(cr, x, 44);
        cairo_arc(cr, x + 14, 44, 14, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + 28, 56);
        // The white cane is the ground for the dashes. Stroke uses up the path, so the same shape
        // is built again below.
        Stroke(k, Color::white(), 13);
        cairo_move_to(cr, x, H - 14);
        cairo_line_to(cr, x, 44);
        cairo_arc(cr, x + 14, 44, 14, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + 28, 56);
        cairo_set_dash(cr, dash, 2, 0);
        k.SetColor(accent);
        cairo_set_line_width(cr, 13);
        // Stroke left round caps on, which would lengthen each 9 pixel dash by 6.5 at both ends
        // and close the 9 pixel gaps.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

void NorthStar(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    for (int s = 0; s < 16; ++s) {
        const double a = s * M_PI / 8;
        cairo_move_to(cr, W / 2 + 30 * std::cos(a), H / 2 + 30 * std::sin(a));
        cairo_line_to(cr, W / 2 + 120 * std::cos(a), H / 2 + 120 * std::sin(a));
    }
    Stroke(k, accent.WithAlpha(0.35f), 3);
    k.Polygon(W / 2, H / 2, 50, 4, 11);
    Fill(k, accent);
    k.Polygon(W / 2, H / 2, 26, 4, 8, 45);
    Fill(k, accent);
    const double small[][2] = {{36, 30}, {220, 36}, {50, 100}, {206, 98}};
    for (const auto& p : small) k.Polygon(p[0], p[1], 7, 4, 2);
    Fill(k, accent);
}

void Holly(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    const Color leaf = Shade(base, 0.35f);
    for (int i = 0; i < 3; ++i) {
        const double cx = 50 + i * 78, cy = H / 2 + (i == 1 ? -6 : 6);
        Ellipse(cr, cx - 16, cy + 4, 22, 9, 0.5);
        Ellipse(cr, cx + 16, cy + 4, 22, 9, -0.5);
        Fill(k, leaf);
        cairo_move_to(cr, cx - 34, cy + 14);
        cairo_line_to(cr, cx, cy - 2);
        cairo_line_to(cr, cx + 34, cy + 14);
        Stroke(k, Shade(base, -0.3f), 2);
        for (int b = 0; b < 3; ++b) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx - 7 + b * 7, cy - 6 - (b == 1 ? 6 : 0), 6, 0, 2 * M_PI);
        }
        Fill(k, accent);
    }
}

void Bells(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 3; ++i) {
        const double cx = 50 + i * 78, cy = H / 2 + (i == 1 ? -4 : 4);
        cairo_move_to(cr, cx - 8, cy - 24);
        cairo_curve_to(cr, cx - 22, cy - 20, cx - 16, cy + 8, cx - 28, cy + 18);
        cairo_line_to(cr, cx + 28, cy + 18);
        cairo_curve_to(cr, cx + 16, cy + 8, cx + 22, cy - 20, cx + 8, cy - 24);
        cairo_close_path(cr);
        Fill(k, accent);
        cairo_arc(cr, cx, cy + 22, 6, 0, 2 * M_PI);
        Fill(k, accent);
        cairo_arc(cr, cx, cy - 28, 6, 0, 2 * M_PI);
        Stroke(k, accent, 3);
    }
}

void Lollipops(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 3; ++i) {
        const double cx = 50 + i * 78, cy = 50 + (i == 1 ? -6 : 4);
        // The stick starts at the centre of the sweet and is drawn first; the disc then hides its
        // upper end.
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, H - 10);
        Stroke(k, Color::white(), 6);
        cairo_arc(cr, cx, cy, 26, 0, 2 * M_PI);
        Fill(k, accent);
        // Two full turns: at 4 pi the radius is 2 + 22.6 = 24.6, just inside the disc's 26.
        Spiral(cr, cx, cy, 1.8, 0, 4 * M_PI, 0);
        Stroke(k, base, 4);
    }
}

void Sprinkles(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    const Color colours[] = {accent, Color::FromHex(0x42A5F5), Color::FromHex(0xFFD54F),
                             Color::FromHex(0x66BB6A), Color::FromHex(0xAB47BC)};
    Scatter rnd{7};
    for (int i = 0; i < 44; ++i) {
        // The three draws per sprinkle must keep this order, since each takes the next number of
        // the sequence; another draw in between would move the later sprinkles.
        const double x = 14 + rnd.Next() * (W - 28), y = 14 + rnd.Next() * (H - 28);
        const double a = rnd.Next() * M_PI;
        cairo_move_to(cr, x - 7 * std::cos(a), y - 7 * std::sin(a));
        cairo_line_to(cr, x + 7 * std::cos(a), y + 7 * std::sin(a));
        Stroke(k, colours[i % 5], 5);
    }
}

void Donuts(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    const Color sprinkle[] = {Color::white(), Color::FromHex(0xFFD54F), Color::FromHex(0x42A5F5)};
    for (int i = 0; i < 3; ++i) {
        const double cx = 50 + i * 78, cy = H / 2 + (i == 1 ? -8 : 8);
        cairo_arc(cr, cx, cy, 28, 0, 2 * M_PI);
        Fill(k, Color::FromHex(0xE0A060));
        // The icing's edge drips a little.
        k.Polygon(cx, cy, 22, 5, 25);
        Fill(k, accent);
        for (int s = 0; s < 6; ++s) {
            const double a = s * M_PI / 3 + 0.5;
            cairo_move_to(cr, cx + 15 * std::cos(a), cy + 15 * std::sin(a));
            cairo_line_to(cr, cx + 19 * std::cos(a + 0.2), cy + 19 * std::sin(a + 0.2));
            Stroke(k, sprinkle[s % 3], 3);
        }
        // The hole is a disc in the base colour, laid on last over dough and icing.
        cairo_arc(cr, cx, cy, 8, 0, 2 * M_PI);
        Fill(k, base);
    }
}

void Swirl(const CairoCanvas& k, Color, Color) {
    cairo_t* cr = k.cr();
    const uint32_t bands[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA};
    for (int c : {0, 1}) {
        const double cx = c ? 188 : 68, cy = H / 2;
        for (int b = 0; b < 6; ++b) {
            // Each band starts 2.0 radians after the last but runs for 2.2, so the next colour
            // covers its end and no gap shows. The outermost ends near t = 12.2, a radius of about
            // 53, which fits the half height of 64. The second swirl is turned by half a circle.
            Spiral(cr, cx, cy, 4.2, b * 2.0, b * 2.0 + 2.2, c * M_PI);
            Stroke(k, Color::FromHex(bands[b]), 8);
        }
    }
}

void Compass(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    const double cx = W / 2, cy = H / 2;
    cairo_arc(cr, cx, cy, 46, 0, 2 * M_PI);
    Stroke(k, accent, 4);
    k.Polygon(cx, cy, 44, 8, 12, 22.5);
    Fill(k, accent.WithAlpha(0.6f));
    k.Polygon(cx, cy, 54, 4, 10);
    Fill(k, accent);
    cairo_move_to(cr, cx, cy - 54);
    cairo_line_to(cr, cx + 10, cy);
    cairo_line_to(cr, cx - 10, cy);
    cairo_close_path(cr);
    Fill(k, Color::FromHex(0xC62828));
    cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
    Fill(k, base);
    for (int side : {-1, 1}) {
        k.Polygon(cx + side * 88, cy, 12, 4, 4);
        Fill(k, accent);
    }
}

void Palms(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    Ellipse(cr, W / 2, H + 6, 150, 26);
    Fill(k, accent);
    for (int p = 0; p < 2; ++p) {
        const double x = p ? 170 : 80, lean = p ? 16 : -16;
        cairo_move_to(cr, x, H - 16);
        cairo_curve_to(cr, x, 80, x + lean, 56, x + lean * 1.5, 38);
        Stroke(k, Color::FromHex(0x8D6E63), 8);
        // Has to equal the end of the trunk's curve, or the crown comes loose from it: 80 - 24 =
        // 56 for the left palm, 170 + 24 = 194 for the right.
        const double tx = x + lean * 1.5, ty = 38;
        for (int f = 0; f < 6; ++f) {
            // Six leaves from pi to 2 pi, 36 degrees apart, which is the upper half as y points
            // down. Each is turned by its own angle and so points away from the top of the trunk.
            const double a = M_PI + f * M_PI / 5;
            Ellipse(cr, tx + 20 * std::cos(a), ty + 14 * std::sin(a) + 6, 22, 6, a);
        }
        Fill(k, Shade(base, 0.3f));
    }
}

void Gems(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 4; ++i) {
        const double cx = 38 + i * 60, cy = H / 2 + (i % 2 ? -10 : 10);
        cairo_move_to(cr, cx - 22, cy - 6);
        cairo_line_to(cr, cx - 12, cy - 18);
        cairo_line_to(cr, cx + 12, cy - 18);
        cairo_line_to(cr, cx + 22, cy - 6);
        cairo_line_to(cr, cx, cy + 22);
        cairo_close_path(cr);
        Fill(k, accent);
        cairo_move_to(cr, cx - 22, cy - 6);
        cairo_line_to(cr, cx + 22, cy - 6);
        cairo_move_to(cr, cx - 12, cy - 18);
        cairo_line_to(cr, cx - 6, cy - 6);
        cairo_line_to(cr, cx, cy + 22);
        cairo_line_to(cr, cx + 6, cy - 6);
        cairo_line_to(cr, cx + 12, cy - 18);
        Stroke(k, base.WithAlpha(0.7f), 2);
    }
}

void Anchors(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 3; ++i) {
        const double cx = 50 + i * 78, top = 24 + (i == 1 ? -4 : 4);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, top + 6, 7, 0, 2 * M_PI);
        // top + 13 is the lowest point of the ring, so the shank hangs directly from it.
        cairo_move_to(cr, cx, top + 13);
        cairo_line_to(cr, cx, top + 78);
        cairo_move_to(cr, cx - 16, top + 26);
        cairo_line_to(cr, cx + 16, top + 26);
        cairo_move_to(cr, cx - 28, top + 56);
        cairo_curve_to(cr, cx - 24, top + 76, cx + 24, top + 76, cx + 28, top + 56);
        Stroke(k, accent, 6);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx + side * 34, top + 54);
            cairo_line_to(cr, cx + side * 22, top + 50);
            cairo_line_to(cr, cx + side * 28, top + 62);
            cairo_close_path(cr);
        }
        Fill(k, accent);
    }
}

void ShipWheel(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 2; ++i) {
        const double cx = i ? 182 : 74, cy = H / 2;
        for (int s = 0; s < 8; ++s) {
            const double a = s * M_PI / 4 + i * 0.2;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + 44 * std::cos(a), cy + 44 * std::sin(a));
        }
        Stroke(k, accent, 6);
        cairo_arc(cr, cx, cy, 32, 0, 2 * M_PI);
        Stroke(k, accent, 7);
        cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
        Fill(k, accent);
        cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
        Fill(k, base);
    }
}

void Skulls(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 2; ++i) {
        const double cx = i ? 182 : 74, cy = H / 2 - 6;
        cairo_move_to(cr, cx - 30, cy - 10);
        cairo_line_to(cr, cx + 30, cy + 42);
        cairo_move_to(cr, cx + 30, cy - 10);
        cairo_line_to(cr, cx - 30, cy + 42);
        // The bones are painted first, so that the skull covers their crossing at cy + 16.
        Stroke(k, accent, 8);
        cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
        Fill(k, accent);
        cairo_rectangle(cr, cx - 12, cy + 14, 24, 16);
        Fill(k, accent);
        Ellipse(cr, cx - 9, cy - 2, 6, 7);
        Ellipse(cr, cx + 9, cy - 2, 6, 7);
        Fill(k, base);
        for (int t = -1; t <= 1; ++t) cairo_rectangle(cr, cx + t * 7 - 1.5, cy + 20, 3, 10);
        Fill(k, base);
    }
}

void Aurora(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    const Color tints[] = {accent, Color::FromHex(0x40C4FF), Color::FromHex(0xB388FF)};
    for (int c = 0; c < 12; ++c) {
        const double x = 6 + c * 22, top = 24 + 16 * std::sin(c * 0.9);
        // A gradient of its own for each strip, as its coordinates are those of the canvas and top
        // changes with the sine, between 8 and 40.
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, top, 0, top + 80);
        const Color t = tints[c % 3];
        cairo_pattern_add_color_stop_rgba(fade, 0, t.r, t.g, t.b, 0.9);
        cairo_pattern_add_color_stop_rgba(fade, 1, t.r, t.g, t.b, 0);
        cairo_rectangle(cr, x, top, 16, 80);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        // cairo_set_source holds a reference of its own, so this only gives up ours; without it
        // one pattern per strip would leak.
        cairo_pattern_destroy(fade);
    }
    Scatter rnd{3};
    for (int s = 0; s < 14; ++s) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 14 + rnd.Next() * (W - 28), 12 + rnd.Next() * 24, 1.6, 0, 2 * M_PI);
    }
    Fill(k, Color::white());
}

void Swords(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    const Color hilt = Color::FromHex(0x8D6E63);
    for (int i = 0; i < 3; ++i) {
        const double cx = 50 + i * 78, cy = H / 2;
        // Blade and hilt differ in colour, so each has its own path built under the same turn. The
        // path keeps the turned points after the restore.
        for (double turn : {0.6, -0.6}) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, turn);
            cairo_move_to(cr, -4, 18);
            cairo_line_to(cr, -4, -34);
            cairo_line_to(cr, 0, -44);
            cairo_line_to(cr, 4, -34);
            cairo_line_to(cr, 4, 18);
            cairo_close_path(cr);
            cairo_restore(cr);
            Fill(k, accent);
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, turn);
            cairo_rectangle(cr, -13, 18, 26, 5);
            cairo_rectangle(cr, -3, 23, 6, 16);
            cairo_restore(cr);
            Fill(k, hilt);
        }
    }
}

void Castle(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    cairo_rectangle(cr, 40, 64, W - 80, H - 64);
    for (double x = 40; x < W - 40; x += 20) cairo_rectangle(cr, x, 54, 10, 10);
    // Wall, battlements and towers gather in one path and are filled together; they run the same
    // way round, so overlaps stay solid. The list needs 18.0, as its members must share one type
    // with W - 62.
    for (double tx : {18.0, W - 62}) {
        cairo_rectangle(cr, tx, 36, 44, H - 36);
        for (int c = 0; c < 3; ++c) cairo_rectangle(cr, tx + c * 17, 26, 10, 10);
    }
    Fill(k, accent);
    cairo_move_to(cr, W / 2 - 18, H);
    cairo_line_to(cr, W / 2 - 18, 96);
    cairo_arc(cr, W / 2, 96, 18, M_PI, 2 * M_PI);
    cairo_line_to(cr, W / 2 + 18, H);
    cairo_close_path(cr);
    // The slits are centred on the towers: 18 + 22 = 40 and 194 + 22 = 216, which is W - 40.
    for (double tx : {40.0, W - 40}) cairo_rectangle(cr, tx - 4, 56, 8, 16);
    Fill(k, base);
    cairo_move_to(cr, W / 2, 64);
    cairo_line_to(cr, W / 2, 14);
    Stroke(k, accent, 3);
    cairo_move_to(cr, W / 2, 14);
    cairo_line_to(cr, W / 2 + 22, 21);
    cairo_line_to(cr, W / 2, 28);
    Fill(k, Color::FromHex(0xE53935));
}

void Bunting(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    for (int row = 0; row < 2; ++row) {
        const double y0 = 18 + row * 52;
        cairo_move_to(cr, 0, y0);
        cairo_curve_to(cr, W / 3, y0 + 18, 2 * W / 3, y0 + 18, W, y0);
        Stroke(k, Color::white(), 2);
        for (int f = 0; f < 8; ++f) {
            const double x = 10 + f * 31 + row * 14, t = x / W;
            // The height of the rope at x. With controls at thirds of W the curve's x is W * t,
            // and its sag is 18 * 3t(1 - t), which is 13.5 at the middle; this line is the same
            // formula, so the two must change together.
            const double y = y0 + 13.5 * 4 * t * (1 - t);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 22, y);
            cairo_line_to(cr, x + 11, y + 28);
            cairo_close_path(cr);
            Fill(k, f % 2 ? Color::white() : accent);
        }
    }
}

void Weave(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    constexpr double kCell = 36;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 8; ++col) {
            const double x = col * kCell, y = row * kCell;
            for (int b = 0; b < 3; ++b) {
                // Neighbouring cells alternate between upright and level bars. Bars 8 wide at 3,
                // 14 and 25 end at 33, leaving the same margin of 3 on both sides of the 36 pixel
                // cell.
                if ((row + col) % 2)
                    cairo_rectangle(cr, x + 3 + b * 11, y + 3, 8, kCell - 6);
                else
                    cairo_rectangle(cr, x + 3, y + 3 + b * 11, kCell - 6, 8);
            }
        }
    Fill(k, accent);
}

void Coins(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 3; ++i) {
        const double cx = 50 + i * 78;
        const int height = i == 1 ? 6 : 4;
        for (int c = 0; c < height; ++c) {
            // Stacked from the bottom up, so each coin covers the back of the one beneath.
            const double cy = H - 24 - c * 10;
            Ellipse(cr, cx, cy, 26, 9);
            Fill(k, accent);
            Ellipse(cr, cx, cy, 26, 9);
            Stroke(k, Shade(base, -0.2f), 2);
        }
        const double top = H - 24 - (height - 1) * 10;
        Ellipse(cr, cx, top, 16, 5);
        Stroke(k, Shade(accent, -0.3f), 2);
    }
}

void Laurel(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    const double cx = W / 2, cy = H / 2 + 4, r = 44;
    // Two branches from the bottom, open at the top.
    cairo_arc(cr, cx, cy, r, M_PI * 0.6, M_PI * 1.35);
    Stroke(k, accent, 3);
    cairo_arc(cr, cx, cy, r, M_PI * 1.65, M_PI * 2.4);
    Stroke(k, accent, 3);
    for (int side : {-1, 1})
        for (int l = 0; l < 8; ++l) {
            // Counts from the bottom, pi / 2, outwards: leaves sit from 0.25 to 2.35 radians along
            // the branch, and side turns them the other way for the mirror.
            const double a = M_PI / 2 + side * (0.25 + l * 0.3);
            Ellipse(cr, cx + r * std::cos(a), cy + r * std::sin(a), 12, 5, a + side * 0.9);
        }
    Fill(k, accent);
    for (int side : {-1, 1}) {
        k.Polygon(cx + side * 96, cy - 4, 10, 5, 4, -90);
        Fill(k, accent);
    }
}

void Flag(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    const Color red = Color::FromHex(0xC62828);
    for (int s = 0; s < 7; ++s) {
        cairo_rectangle(cr, 0, s * (H / 7), W, H / 7);
        Fill(k, s % 2 ? accent : red);
    }
    cairo_rectangle(cr, 0, 0, 104, 4 * H / 7);
    Fill(k, base);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) k.Polygon(22 + col * 22, 18 + row * 20, 7, 5, 3, -90);
    Fill(k, accent);
}

void Skyline(const CairoCanvas& k, Color base, Color accent) {
    cairo_t* cr = k.cr();
    const double towers[][2] = {{10, 70},  {40, 40},  {66, 84},  {90, 22}, {118, 60},
                                {146, 46}, {176, 76}, {200, 30}, {228, 64}};
    const Color wall = Shade(base, 0.3f);
    for (size_t t = 0; t < 9; ++t) {
        const double x = towers[t][0], top = towers[t][1];
        // A tower reaches to 3 pixels short of the next one, or of the panel's edge for the last:
        // 40 - 10 - 3 = 27 for the first. The table must therefore stay sorted by x.
        const double w = (t + 1 < 9 ? towers[t + 1][0] : W) - x - 3;
        cairo_rectangle(cr, x, top, w, H - top);
        Fill(k, wall);
        // A window is skipped where the whole part of wx + y + t divides by 3, which gives an
        // irregular but fixed pattern of lit ones.
        for (double y = top + 8; y < H - 10; y += 14)
            for (double wx = x + 5; wx + 5 < x + w; wx += 10)
                if (int(wx + y + t) % 3) cairo_rectangle(cr, wx, y, 5, 7);
        Fill(k, accent);
    }
    // The mast stands on the tower at x = 90, the tallest, whose top is 22; these numbers are
    // copied from the table and do not follow it.
    cairo_move_to(cr, 90 + 13, 22);
    cairo_line_to(cr, 90 + 13, 4);
    Stroke(k, wall, 3);
}

void Galaxy(const CairoCanvas& k, Color, Color accent) {
    cairo_t* cr = k.cr();
    const double cx = W / 2, cy = H / 2;
    for (int arm = 0; arm < 2; ++arm)
        for (double t = 0.3; t < 3.4; t += 0.07) {
            // The distance grows exponentially, from about 7 to 39, and is then stretched to 1.4
            // across and flattened to 0.7 in height. The dots shrink from about 3 to 0.8; their
            // radius would fall below zero past t = 4.57.
            const double r = 6 * std::exp(0.55 * t);
            const double a = t + arm * M_PI;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * std::cos(a) * 1.4, cy + r * std::sin(a) * 0.7, 3.2 - t * 0.7, 0,
                      2 * M_PI);
        }
    Fill(k, accent);
    Ellipse(cr, cx, cy, 16, 9);
    Fill(k, Color::white());
    Scatter rnd{11};
    for (int s = 0; s < 24; ++s) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 12 + rnd.Next() * (W - 24), 12 + rnd.Next() * (H - 24), 1.3, 0, 2 * M_PI);
    }
    Fill(k, Color::white());
}

using DrawFn = void (*)(const CairoCanvas&, Color, Color);

// Indexed by picture number less kBats, so the entries must stand in the order of the enum.
constexpr DrawFn kDrawings[] = {
    Bats,      Ghosts, Web,     Trees,   Gifts, Canes,  NorthStar, Holly,     Bells,  Lollipops,
    Sprinkles, Donuts, Swirl,   Compass, Palms, Gems,   Anchors,   ShipWheel, Skulls, Aurora,
    Swords,    Castle, Bunting, Weave,   Coins, Laurel, Flag,      Skyline,   Galaxy,
};
// Checks the count only: two entries swapped would still compile and draw the wrong pictures.
static_assert(std::size(kDrawings) == TileBackPictures::kGalaxy - TileBackPictures::kBats + 1);

}  // namespace

bool TileBackPictures::Draw(const CairoCanvas& k, int picture, Color base, Color accent) {
    const int index = picture - kBats;
    // Refuses before it touches the canvas, so the caller can draw something else on it.
    if (index < 0 || index >= int(std::size(kDrawings))) return false;
    cairo_save(k.cr());
    kDrawings[index](k, base, accent);
    // Undoes widths, caps, dashes and colours. The path is not part of the saved state, so each
    // drawing has to end with its path used up.
    cairo_restore(k.cr());
    return true;
}

}  // namespace art
