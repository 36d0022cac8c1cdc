// WheelArt: the disc, the rim, the hub and the pointer.
#include "art/WheelArt.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "art/CairoCanvas.h"

namespace art {

namespace {

using engine::Color;

constexpr double kPi = 3.14159265358979323846;
const Color kRimRed = Color::FromHex(0xB8322A);
const Color kGold = Color::FromHex(0xFFC83D);
const Color kGoldDark = Color::FromHex(0xC7891E);

// Alternating tones so that neighbours always differ; an odd last piece takes the third.
const Color kSliceA = Color::FromHex(0xFF8A3D);
const Color kSliceB = Color::FromHex(0xFFF1CF);
const Color kSliceC = Color::FromHex(0x3F8FE0);

// Wraps a painted picture in a sprite whose other fields keep their defaults. It paints on each
// call; keeping the result is left to the callers.
engine::Sprite Finish(int width, int height, const std::string& name,
                      std::function<void(const CairoCanvas&)> draw) {
    engine::Sprite s;
    s.texture = CairoCanvas::Painted(width, height, name, std::move(draw));
    return s;
}

}  // namespace

// Both numbers belong in the key, since the same count of pieces at another angle leaves a
// different gap.
engine::Sprite WheelArt::Disc(int pieces, int pieceAngle) {
    static std::map<std::pair<int, int>, engine::Sprite> cache;
    const auto key = std::make_pair(pieces, pieceAngle);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache[key] = Finish(
               kDiscSize, kDiscSize, "wheel_disc_" + std::to_string(pieces),
               [=](const CairoCanvas& k) {
                   cairo_t* cr = k.cr();
                   const double c = kDiscSize / 2.0, r = c - 2;
                   // The whole disc is laid in the rim's red before the pieces, so an uncovered
                   // wedge is not left transparent. Seven pieces of 51 degrees cover 357; the 3
                   // degrees left over show red between the last piece and piece 0.
                   cairo_arc(cr, c, c, r, 0, 2 * kPi);
                   k.SetColor(kRimRed);
                   cairo_fill(cr);
                   const double step = pieceAngle * kPi / 180.0;
                   for (int i = 0; i < pieces; ++i) {
                       // Cairo's angles run clockwise from +x; the top is -90 degrees.
                       const double mid = -kPi / 2 + i * step;
                       // Starting at the centre makes cairo join it to the arc's start, and
                       // closing the path completes the wedge. With 45-degree pieces, piece 1 is
                       // centred at -45 degrees and runs from -67.5 to -22.5.
                       cairo_move_to(cr, c, c);
                       cairo_arc(cr, c, c, r, mid - step / 2, mid + step / 2);
                       cairo_close_path(cr);
                       // With an odd count the last index is even, so it would take the same tone
                       // as piece 0 beside it. For 7 pieces, index 6 gets kSliceC instead of a
                       // second kSliceA.
                       const bool last = i == pieces - 1 && pieces % 2 == 1;
                       const Color fill = last ? kSliceC : (i % 2 == 0 ? kSliceA : kSliceB);
                       cairo_pattern_t* g = cairo_pattern_create_radial(c, c, r * 0.15, c, c, r);
                       cairo_pattern_add_color_stop_rgba(g, 0, fill.r, fill.g, fill.b, 1);
                       const Color edge = Shade(fill, 0.18f);
                       cairo_pattern_add_color_stop_rgba(g, 1, edge.r, edge.g, edge.b, 1);
                       cairo_set_source(cr, g);
                       // The path is kept for the gold outline stroked below. The pattern can be
                       // destroyed at once because the context holds its own reference.
                       cairo_fill_preserve(cr);
                       cairo_pattern_destroy(g);
                       k.SetColor(Shade(kGold, 0.25f));
                       cairo_set_line_width(cr, 4);
                       cairo_stroke(cr);
                   }
               });
}

engine::Sprite WheelArt::Rim(bool lit) {
    static engine::Sprite cache[2];
    // A reference into the static array, so the assignment below fills the cache; a sprite that is
    // already valid is returned without painting.
    engine::Sprite& s = cache[lit ? 1 : 0];
    if (s.valid()) return s;
    s = Finish(
        kDiscSize, kDiscSize, lit ? "wheel_rim_lit" : "wheel_rim", [=](const CairoCanvas& k) {
            cairo_t* cr = k.cr();
            const double c = kDiscSize / 2.0;
            const double outer = c - 3, inner = c - 40;
            cairo_arc(cr, c, c, outer, 0, 2 * kPi);
            // The inner circle runs the other way round, so under cairo's default winding rule the
            // two cancel inside it and the middle stays open for the pieces. Drawn in the same
            // direction, the rim would fill as a solid disc.
            cairo_arc_negative(cr, c, c, inner, 2 * kPi, 0);
            cairo_close_path(cr);
            k.FillShaded(Shade(kRimRed, -0.15f), Shade(kRimRed, 0.25f), Shade(kRimRed, 0.55f), 4);
            // A thin gold edge where the rim meets the pieces.
            cairo_arc(cr, c, c, inner + 2, 0, 2 * kPi);
            k.SetColor(kGold);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            constexpr int kLights = 16;
            // The lights sit midway between the radii 253 and 216, at 234.5. That leaves 18.5
            // pixels to either edge, so the glow of radius 18 stays on the rim.
            const double lightR = (outer + inner) / 2;
            for (int i = 0; i < kLights; ++i) {
                const double a = -kPi / 2 + i * 2 * kPi / kLights;
                const double x = c + lightR * std::cos(a), y = c + lightR * std::sin(a);
                // Even lights glow when `lit` is true, odd ones when it is false, so swapping the
                // two pictures moves the glow on by one light. The count must stay even, or two
                // neighbours at the top would match.
                const bool on = (i % 2 == 0) == lit;
                if (on) {
                    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, 18);
                    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.8, 0.9);
                    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.4, 0);
                    cairo_set_source(cr, glow);
                    cairo_arc(cr, x, y, 18, 0, 2 * kPi);
                    cairo_fill(cr);
                    cairo_pattern_destroy(glow);
                }
                cairo_arc(cr, x, y, 9, 0, 2 * kPi);
                k.SetColor(on ? Color::FromHex(0xFFFBE0) : Shade(kGold, 0.35f));
                cairo_fill_preserve(cr);
                k.SetColor(kGoldDark);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        });
    return s;
}

engine::Sprite WheelArt::Hub() {
    static engine::Sprite s;
    if (s.valid()) return s;
    s = Finish(160, 160, "wheel_hub", [=](const CairoCanvas& k) {
        cairo_t* cr = k.cr();
        cairo_arc(cr, 80, 80, 74, 0, 2 * kPi);
        k.FillShaded(Color::FromHex(0xFFE58A), kGoldDark, Shade(kGoldDark, 0.4f), 5);
        k.Polygon(80, 82, 40, 5, 17);
        k.FillShaded(Color::white(), Color::FromHex(0xFFF1CF), Shade(kGoldDark, 0.3f), 3);
    });
    return s;
}

// One picture is kept for each distinct text, and nothing here removes them, so the cache grows
// with the number of different amounts asked for.
engine::Sprite WheelArt::Amount(const std::string& text) {
    static std::map<std::string, engine::Sprite> cache;
    if (auto it = cache.find(text); it != cache.end()) return it->second;
    return cache[text] = Finish(
               kAmountWidth, kAmountHeight, "wheel_amount_" + text, [=](const CairoCanvas& k) {
                   cairo_t* cr = k.cr();
                   cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                          CAIRO_FONT_WEIGHT_BOLD);
                   double size = 58;
                   cairo_text_extents_t ext;
                   // Long amounts shrink to fit the piece.
                   for (;; size -= 2) {
                       cairo_set_font_size(cr, size);
                       cairo_text_extents(cr, text.c_str(), &ext);
                       // Stops once the text leaves 8 pixels free on either side, or at size 20
                       // even if it is still too wide, which bounds the loop. The size is set
                       // before measuring, so `ext` belongs to the size that is drawn.
                       if (ext.width <= kAmountWidth - 16 || size <= 20) break;
                   }
                   // The bearings run from the pen to the ink, so taking them off centres the ink
                   // itself. With width 100 and x_bearing 4 the pen starts at 50 - 4 = 46 and the
                   // ink spans 50 to 150.
                   cairo_move_to(cr, (kAmountWidth - ext.width) / 2 - ext.x_bearing,
                                 (kAmountHeight - ext.height) / 2 - ext.y_bearing);
                   cairo_text_path(cr, text.c_str());
                   cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                   k.SetColor(Color::FromHex(0x5A2A10));
                   cairo_set_line_width(cr, 9);
                   // The stroke straddles the glyph edges and the white fill then covers its inner
                   // half, leaving about 4.5 of the 9 pixels as outline. Filling first would thin
                   // the letters.
                   cairo_stroke_preserve(cr);
                   k.SetColor(Color::white());
                   cairo_fill(cr);
               });
}

void WheelArt::ReleaseFontCaches() {
    // Cairo's text finds its font through fontconfig, whose caches otherwise outlive the
    // program as leaks; every canvas is gone by now.
    cairo_debug_reset_static_data();
    // This comes after cairo's reset because cairo's font data holds fontconfig objects, which
    // must be let go before fontconfig shuts down.
    FcFini();
}

engine::Sprite WheelArt::Pointer() {
    static engine::Sprite s;
    if (s.valid()) return s;
    s = Finish(120, 170, "wheel_pointer", [=](const CairoCanvas& k) {
        cairo_t* cr = k.cr();
        // A drop pointing down, hung from a round pin at the top.
        cairo_move_to(cr, 60, 164);
        cairo_curve_to(cr, 30, 110, 10, 80, 10, 55);
        // The arc goes over the top from (10, 55) to (110, 55), exactly where the two curves meet
        // it, so no stray line joins them. The curves mirror each other about x = 60.
        cairo_arc(cr, 60, 55, 50, kPi, 2 * kPi);
        cairo_curve_to(cr, 110, 80, 90, 110, 60, 164);
        cairo_close_path(cr);
        k.FillShaded(Color::FromHex(0xFF6B5A), kRimRed, Shade(kRimRed, 0.5f), 5);
        cairo_arc(cr, 60, 55, 20, 0, 2 * kPi);
        k.FillShaded(Color::FromHex(0xFFE58A), kGoldDark, Shade(kGoldDark, 0.4f), 3);
    });
    return s;
}

}  // namespace art
