// EffectArt: each picture is drawn by its own small function and kept for the process.
#include "art/EffectArt.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "art/CairoCanvas.h"

namespace art {

using engine::Color;

std::shared_ptr<const engine::Texture2D> EffectArt::DoorLeaf() {
    static const auto tex = [] {
        CairoCanvas k(128, 128);
        cairo_t* cr = k.cr();
        k.RoundedRect(4, 4, 120, 120, 12);
        k.FillShaded(Color::FromHex(0xB07A44), Color::FromHex(0x7A4E24), Color::FromHex(0x4A2E12),
                     5);
        // Planks and a ring handle.
        k.SetColor(Color::FromHex(0x5A3818).WithAlpha(0.7f));
        cairo_set_line_width(cr, 3);
        for (double x : {44.0, 84.0}) {
            cairo_move_to(cr, x, 10);
            cairo_line_to(cr, x, 118);
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 6);
        k.SetColor(Color::FromHex(0xE0B84A));
        cairo_arc(cr, 64, 70, 14, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_arc(cr, 64, 52, 6, 0, 2 * M_PI);
        cairo_fill(cr);
        return k.ToTexture("door_leaf");
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::Loaf() {
    static const auto tex = [] {
        CairoCanvas k(256, 128);
        cairo_t* cr = k.cr();
        k.RoundedRect(6, 10, 244, 108, 50);
        k.FillShaded(Color::FromHex(0xE8A95A), Color::FromHex(0xA8622A), Color::FromHex(0x6A3A14),
                     5);
        // Scored crust.
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        k.SetColor(Color::FromHex(0xF6D8A0));
        for (int i = 0; i < 4; ++i) {
            const double x = 56 + i * 46;
            cairo_move_to(cr, x - 14, 40);
            cairo_curve_to(cr, x - 4, 56, x + 4, 72, x + 14, 88);
        }
        cairo_stroke(cr);
        return k.ToTexture("bread_loaf");
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::Plate() {
    static const auto tex = [] {
        CairoCanvas k(256, 256);
        cairo_t* cr = k.cr();
        cairo_arc(cr, 128, 128, 122, 0, 2 * M_PI);
        k.FillShaded(Color::FromHex(0xFFFFFF), Color::FromHex(0xD8DCE4), Color::FromHex(0x9AA2B0),
                     4);
        cairo_arc(cr, 128, 128, 86, 0, 2 * M_PI);
        k.SetColor(Color::FromHex(0xB8C0CC).WithAlpha(0.8f));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_arc(cr, 128, 128, 104, 0, 2 * M_PI);
        k.SetColor(Color::FromHex(0x3C7AC8).WithAlpha(0.7f));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        return k.ToTexture("plate");
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::Sparkle() {
    static const auto tex = [] {
        CairoCanvas k(128, 128);
        cairo_t* cr = k.cr();
        cairo_pattern_t* glow = cairo_pattern_create_radial(64, 64, 0, 64, 64, 60);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.98, 0.8, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 0.3, 1, 0.85, 0.35, 0.35);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        k.Polygon(64, 64, 60, 4, 9);
        k.SetColor({1, 1, 0.92f, 1});
        cairo_fill(cr);
        k.Polygon(64, 64, 34, 4, 6, 45);
        k.SetColor({1, 0.95f, 0.7f, 0.85f});
        cairo_fill(cr);
        return k.ToTexture("sparkle");
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::ClickRing() {
    static const auto tex = [] {
        CairoCanvas k(128, 128);
        cairo_t* cr = k.cr();
        cairo_pattern_t* ring = cairo_pattern_create_radial(64, 64, 30, 64, 64, 62);
        cairo_pattern_add_color_stop_rgba(ring, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(ring, 0.55, 1, 0.96, 0.75, 0.95);
        cairo_pattern_add_color_stop_rgba(ring, 1, 1, 0.9, 0.5, 0);
        cairo_set_source(cr, ring);
        cairo_paint(cr);
        cairo_pattern_destroy(ring);
        return k.ToTexture("click_ring");
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::Shadow() {
    static const auto tex = [] {
        // A rounded rectangle whose edge fades out: blur by stacking shrinking, faint layers.
        CairoCanvas k(128, 64);
        cairo_t* cr = k.cr();
        for (int i = 0; i < 16; ++i) {
            const double inset = i * 1.5;
            k.RoundedRect(inset, inset, 128 - 2 * inset, 64 - 2 * inset,
                          std::max(2.0, 16 - inset * 0.5));
            k.SetColor({0, 0, 0, 0.045f});
            cairo_fill(cr);
        }
        return k.ToTexture("tile_shadow");
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::Table() {
    static const auto tex = [] {
        // Felt: a deep green with a fixed-seed weave, lighter in the middle; drawn large
        // enough that it stays soft when magnified without filtering.
        CairoCanvas k(512, 512);
        cairo_t* cr = k.cr();
        cairo_pattern_t* g = cairo_pattern_create_radial(256, 220, 20, 256, 256, 380);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.50, 0.33);
        cairo_pattern_add_color_stop_rgb(g, 1, kFeltRim[0], kFeltRim[1], kFeltRim[2]);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        uint32_t seed = 12345;
        cairo_set_line_width(cr, 1.2);
        for (int i = 0; i < 9000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double x = (seed >> 8) % 512, y = (seed >> 17) % 512;
            k.SetColor({1, 1, 1, 0.02f + ((seed >> 4) % 4) * 0.008f});
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 4, y + 1.5);
            cairo_stroke(cr);
        }
        return std::make_shared<engine::Texture2D>(k.Pixels(), "table_felt", false);
    }();
    return tex;
}

}  // namespace art
