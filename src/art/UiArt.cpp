// UiArt: panels, pills, discs, the ribbon and the star, cached by their colours.
#include "art/UiArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "art/CairoCanvas.h"

namespace art {

namespace {

using engine::Color;

// Packs a colour as red, green, blue and alpha from the high byte down. Channels are clamped
// first, so out-of-range values cannot spill into a neighbour's byte, then rounded: 0.5 * 255 =
// 127.5 becomes 128.
uint32_t Key(Color c) {
    auto b = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

using Look = std::tuple<int, uint32_t, uint32_t, uint32_t>;

// The first number in `look` keeps shapes of the same colours apart. Size, radius and border are
// not part of the key, so a caller must keep them fixed for its number, or it gets a picture made
// with other values.
engine::Sprite Cached(const Look& look, int size, float radius, float border,
                      void (*draw)(const CairoCanvas&, Color, Color, Color, float)) {
    static std::map<Look, engine::Sprite> cache;
    auto it = cache.find(look);
    if (it != cache.end()) return it->second;
    // Painting uses the colours unpacked from the key, not the caller's floats, so the picture is
    // the same whichever of two nearly equal colours asked first.
    auto colour = [](uint32_t k) {
        return Color((k >> 24 & 255) / 255.0f, (k >> 16 & 255) / 255.0f, (k >> 8 & 255) / 255.0f,
                     (k & 255) / 255.0f);
    };
    engine::Sprite sprite;
    // The cache size is read before the new entry goes in and nothing is erased, so the names
    // count up from ui_shape_0 without repeating.
    sprite.texture = CairoCanvas::Painted(
        size, size, "ui_shape_" + std::to_string(cache.size()),
        [draw, radius, top = colour(std::get<1>(look)), bottom = colour(std::get<2>(look)),
         outline = colour(std::get<3>(look))](const CairoCanvas& canvas) {
            draw(canvas, top, bottom, outline, radius);
        });
    sprite.border = {border, border, border, border};
    return cache[look] = sprite;
}

void DrawRounded(const CairoCanvas& k, Color top, Color bottom, Color outline, float radius) {
    const double w = k.width();
    // The inset of 4 leaves a 120-pixel square. Radius 60 is half of that, which gives Pill its
    // round ends; Panel's radius 36 ends its corners 40 pixels in, inside its 44-pixel border, so
    // slicing does not stretch them.
    k.RoundedRect(4, 4, w - 8, w - 8, radius);
    k.FillShaded(top, bottom, outline, 5);
    // A soft highlight along the top edge reads as a raised surface.
    k.RoundedRect(14, 12, w - 28, radius * 0.9, radius * 0.45);
    k.SetColor(Color::white().WithAlpha(0.16f));
    cairo_fill(k.cr());
}

void DrawDisc(const CairoCanvas& k, Color top, Color bottom, Color outline, float) {
    const double c = k.width() / 2.0;
    cairo_arc(k.cr(), c, c, c - 4, 0, 2 * M_PI);
    k.FillShaded(top, bottom, outline, 5);
    // With y running down, this arc passes over the top of the disc; the fill closes it with a
    // straight chord, leaving a cap of light that starts just inside the disc's edge.
    cairo_arc(k.cr(), c, c * 0.72, c * 0.62, M_PI * 1.1, M_PI * 1.9);
    k.SetColor(Color::white().WithAlpha(0.18f));
    cairo_fill(k.cr());
}

}  // namespace

engine::Sprite UiArt::Panel(Color top, Color bottom, Color outline) {
    return Cached({0, Key(top), Key(bottom), Key(outline)}, 128, 36, 44, DrawRounded);
}

engine::Sprite UiArt::Pill(Color top, Color bottom, Color outline) {
    return Cached({1, Key(top), Key(bottom), Key(outline)}, 128, 60, 62, DrawRounded);
}

engine::Sprite UiArt::Disc(Color top, Color bottom, Color outline) {
    // DrawDisc ignores the radius, and the zero border means the disc scales whole instead of
    // being sliced.
    engine::Sprite s = Cached({2, Key(top), Key(bottom), Key(outline)}, 128, 0, 0, DrawDisc);
    s.border = {};
    return s;
}

engine::Sprite UiArt::Ribbon() {
    static const engine::Sprite sprite = [] {
        CairoCanvas k(512, 160);
        cairo_t* cr = k.cr();
        const Color red = Color::FromHex(0xE0483A), dark = Color::FromHex(0x8E2118);
        // The tails go first because the band, starting at x = 60, must cover their inner ends at
        // x = 90. `dir` mirrors the right tail: its notch lies at 512 - 36 = 476.
        for (int side = 0; side < 2; ++side) {
            const double x = side == 0 ? 0 : 512;
            const double dir = side == 0 ? 1 : -1;
            cairo_move_to(cr, x, 50);
            cairo_line_to(cr, x + dir * 90, 50);
            cairo_line_to(cr, x + dir * 90, 150);
            cairo_line_to(cr, x, 150);
            cairo_line_to(cr, x + dir * 36, 100);
            cairo_close_path(cr);
            k.FillShaded(Shade(red, 0.25f), Shade(red, 0.45f), dark, 4);
        }
        k.RoundedRect(60, 10, 392, 118, 18);
        k.FillShaded(Color::FromHex(0xFF7A5C), red, dark, 5);
        engine::Sprite s;
        s.texture = k.ToTexture("ui_ribbon");
        return s;
    }();
    return sprite;
}

engine::Sprite UiArt::Star(Color fill) {
    // Keyed by the rounded colour but painted with the exact one, so of two fills that round alike
    // the first decides the picture.
    static std::map<uint32_t, engine::Sprite> cache;
    auto it = cache.find(Key(fill));
    if (it != cache.end()) return it->second;
    engine::Sprite s;
    s.texture = CairoCanvas::Painted(128, 128, "ui_star", [fill](const CairoCanvas& k) {
        k.Polygon(64, 68, 58, 5, 24);
        k.FillShaded(Shade(fill, -0.3f), fill, Shade(fill, 0.45f), 5);
    });
    return cache[Key(fill)] = s;
}

}  // namespace art
