// EffectArt: each picture is drawn by its own small function and kept for the process.
#include "art/EffectArt.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "art/CairoCanvas.h"

namespace art {

using engine::Color;

// Supplies the pictures for the board's extras and effects, each drawn by code instead of loaded.
// An accessor keeps its texture in a function-local static, so the first call creates it and later
// calls share it. The draw function given to CairoCanvas::Painted runs only when pixels are wanted
// and may run again; it captures nothing and uses fixed seeds, so every run gives the same
// picture. Coordinates are pixels of the size passed to Painted, and later shapes cover earlier
// ones.
std::shared_ptr<const engine::Texture2D> EffectArt::DoorLeaf() {
    static const auto tex = [] {
        return CairoCanvas::Painted(128, 128, "door_leaf", [](const CairoCanvas& k) {
            cairo_t* cr = k.cr();
            k.RoundedRect(4, 4, 120, 120, 12);
            k.FillShaded(Color::FromHex(0xB07A44), Color::FromHex(0x7A4E24),
                         Color::FromHex(0x4A2E12), 5);
            // Planks and a ring handle.
            k.SetColor(Color::FromHex(0x5A3818).WithAlpha(0.7f));
            cairo_set_line_width(cr, 3);
            for (double x : {44.0, 84.0}) {
                cairo_move_to(cr, x, 10);
                cairo_line_to(cr, x, 118);
            }
            // Strokes both plank lines as one path and clears it, so the handle's arc does not
            // start with a line from the last plank.
            cairo_stroke(cr);
            cairo_set_line_width(cr, 6);
            k.SetColor(Color::FromHex(0xE0B84A));
            cairo_arc(cr, 64, 70, 14, 0, 2 * M_PI);
            cairo_stroke(cr);
            // The knob spans y 46 to 58 and overlaps the top of the ring, so the ring seems to
            // hang from it.
            cairo_arc(cr, 64, 52, 6, 0, 2 * M_PI);
            cairo_fill(cr);
        });
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::Loaf() {
    static const auto tex = [] {
        // The bottom crust both halves rest on: square-cornered like the box it tops, since
        // the box's sides are drawn square too, with a few crumbs left where a half was.
        return CairoCanvas::Painted(512, 128, "bread_loaf", [](const CairoCanvas& k) {
            cairo_t* cr = k.cr();
            k.RoundedRect(0, 0, 512, 128, 10);
            k.FillShaded(Color::FromHex(0xC98A48), Color::FromHex(0x9A5A24),
                         Color::FromHex(0x6A3A14), 6);
            uint32_t seed = 977;
            for (int i = 0; i < 60; ++i) {
                seed = seed * 1664525u + 1013904223u;
                // Crumb centres fall within x 20 to 491 and y 18 to 109, with radii of 2.5 to 4.5,
                // so none reaches the picture's edge. The remainders must shrink with the picture
                // if its size is reduced.
                const double x = 20 + (seed >> 8) % 472, y = 18 + (seed >> 17) % 92;
                k.SetColor(Color::FromHex(0xF2D49A).WithAlpha(0.55f));
                cairo_arc(cr, x, y, 2.5 + (seed >> 4) % 3, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        });
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::BreadTop() {
    static const auto tex = [] {
        // The cut face of half a loaf: soft crumb with air holes inside a baked crust, and no
        // groove, since a half shows a single picture in its middle.
        return CairoCanvas::Painted(256, 128, "bread_top", [](const CairoCanvas& k) {
            cairo_t* cr = k.cr();
            k.RoundedRect(0, 0, 256, 128, 16);
            k.FillShaded(Color::FromHex(0xB8702E), Color::FromHex(0x8A4A1A),
                         Color::FromHex(0x5E3210), 3);
            // Inset by 12 at the sides and 11 at top and bottom, which leaves that much crust
            // showing. FillShaded has emptied the path, so the crust is not filled again.
            k.RoundedRect(12, 11, 232, 106, 12);
            k.FillShaded(Color::FromHex(0xFBEBC4), Color::FromHex(0xEED08E),
                         Color::FromHex(0xD49A50), 3);
            uint32_t seed = 4099;
            for (int i = 0; i < 70; ++i) {
                seed = seed * 1664525u + 1013904223u;
                // Centres stay within x 22 to 233 and y 20 to 107, and the half-axes are at most 5
                // and 2.5, which keeps every hole inside the crumb area.
                const double x = 22 + (seed >> 8) % 212, y = 20 + (seed >> 17) % 88;
                const double rx = 2 + (seed >> 3) % 4, ry = 1.5 + (seed >> 6) % 2;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_scale(cr, rx, ry);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                // The finished path keeps its stretched form after the restore, while the scale is
                // undone; otherwise each hole would compound the scales before it. The colour is
                // set afterwards because a restore also brings back the old source.
                cairo_restore(cr);
                k.SetColor(Color::FromHex(0xC8954E).WithAlpha(0.45f));
                cairo_fill(cr);
            }
        });
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::Plate() {
    static const auto tex = [] {
        return CairoCanvas::Painted(256, 256, "plate", [](const CairoCanvas& k) {
            cairo_t* cr = k.cr();
            // The radius of 122 plus half the outline reaches 124, within the 128 available, so
            // the rim is not cut off.
            cairo_arc(cr, 128, 128, 122, 0, 2 * M_PI);
            k.FillShaded(Color::FromHex(0xFFFFFF), Color::FromHex(0xD8DCE4),
                         Color::FromHex(0x9AA2B0), 4);
            // Two rings drawn over the disc, an inner one at radius 86 and a band at 104. Each
            // stroke clears the path, so no line joins one circle to the next.
            cairo_arc(cr, 128, 128, 86, 0, 2 * M_PI);
            k.SetColor(Color::FromHex(0xB8C0CC).WithAlpha(0.8f));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            cairo_arc(cr, 128, 128, 104, 0, 2 * M_PI);
            k.SetColor(Color::FromHex(0x3C7AC8).WithAlpha(0.7f));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        });
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::Sparkle() {
    static const auto tex = [] {
        return CairoCanvas::Painted(128, 128, "sparkle", [](const CairoCanvas& k) {
            cairo_t* cr = k.cr();
            // The glow is fully clear from radius 60 outwards, since a gradient continues its last
            // stop, so painting the whole canvas leaves no visible square.
            cairo_pattern_t* glow = cairo_pattern_create_radial(64, 64, 0, 64, 64, 60);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.98, 0.8, 0.9);
            cairo_pattern_add_color_stop_rgba(glow, 0.3, 1, 0.85, 0.35, 0.35);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0);
            cairo_set_source(cr, glow);
            cairo_paint(cr);
            cairo_pattern_destroy(glow);
            // Four points with a small inner radius make a star of thin rays, its tips 60 from the
            // centre.
            k.Polygon(64, 64, 60, 4, 9);
            k.SetColor({1, 1, 0.92f, 1});
            cairo_fill(cr);
            // A smaller star turned by 45 degrees puts short rays between the long ones.
            k.Polygon(64, 64, 34, 4, 6, 45);
            k.SetColor({1, 0.95f, 0.7f, 0.85f});
            cairo_fill(cr);
        });
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::ClickRing() {
    static const auto tex = [] {
        return CairoCanvas::Painted(128, 128, "click_ring", [](const CairoCanvas& k) {
            cairo_t* cr = k.cr();
            // The gradient runs between radii 30 and 62, clear at both ends and brightest at 30 +
            // 0.55 * 32, about 47.6. Inside and outside that band the clear end stops continue,
            // leaving an open ring.
            cairo_pattern_t* ring = cairo_pattern_create_radial(64, 64, 30, 64, 64, 62);
            cairo_pattern_add_color_stop_rgba(ring, 0, 1, 1, 1, 0);
            cairo_pattern_add_color_stop_rgba(ring, 0.55, 1, 0.96, 0.75, 0.95);
            cairo_pattern_add_color_stop_rgba(ring, 1, 1, 0.9, 0.5, 0);
            cairo_set_source(cr, ring);
            cairo_paint(cr);
            cairo_pattern_destroy(ring);
        });
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::Shadow() {
    static const auto tex = [] {
        // A rounded rectangle whose edge fades out: blur by stacking shrinking, faint layers.
        return CairoCanvas::Painted(128, 64, "tile_shadow", [](const CairoCanvas& k) {
            cairo_t* cr = k.cr();
            // Coverage builds up inwards: the outermost 1.5 pixels get one layer of 4.5 percent,
            // the middle all 16, which gives 1 - 0.955^16, about 52 percent. The last inset is
            // 22.5, leaving a core of 83 by 19. Changing the layer count changes both the softness
            // and the darkness.
            for (int i = 0; i < 16; ++i) {
                const double inset = i * 1.5;
                k.RoundedRect(inset, inset, 128 - 2 * inset, 64 - 2 * inset,
                              std::max(2.0, 16 - inset * 0.5));
                k.SetColor({0, 0, 0, 0.045f});
                cairo_fill(cr);
            }
        });
    }();
    return tex;
}

std::shared_ptr<const engine::Texture2D> EffectArt::Table() {
    static const auto tex = [] {
        // Felt: a deep green with a fixed-seed weave, lighter in the middle; drawn large
        // enough that it stays soft when magnified without filtering.
        return CairoCanvas::Painted(
            512, 512, "table_felt",
            [](const CairoCanvas& k) {
                cairo_t* cr = k.cr();
                // The inner circle sits a little above the centre, which lifts the light spot. The
                // outer radius of 380 lies beyond the corners, about 362 away, so even they stop
                // slightly short of the rim colour.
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
                    // Opacity varies from 0.02 to 0.044. Every thread is stroked by itself so that
                    // crossings add up; a single path would blend them only once.
                    k.SetColor({1, 1, 1, 0.02f + ((seed >> 4) % 4) * 0.008f});
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x + 4, y + 1.5);
                    cairo_stroke(cr);
                }
            },
            false);
    }();
    return tex;
}

}  // namespace art
