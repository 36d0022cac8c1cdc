// TileBackArt: a framed panel in the collection's colours with its own motif.
#include "art/TileBackArt.h"

#include <cairo.h>

#include <cmath>
#include <map>

#include "art/CairoCanvas.h"

namespace art {

namespace {

using engine::Color;
constexpr double W = TileBackArt::kWidth, H = TileBackArt::kHeight;

struct Theme {
    Color base;
    Color accent;
    int motif;
};

const std::map<std::string, Theme>& Themes() {
    static const std::map<std::string, Theme> t = {
        {"Default", {Color::FromHex(0x2D6CA8), Color::FromHex(0x9CC8F0), 0}},
        {"Halloween", {Color::FromHex(0xE0702A), Color::FromHex(0x3A1F4A), 1}},
        {"Christmas", {Color::FromHex(0xB8262E), Color::FromHex(0xF4F4F4), 2}},
        {"Candy", {Color::FromHex(0xF28DB8), Color::FromHex(0xFFFFFF), 3}},
        {"Adventurer", {Color::FromHex(0x8A6238), Color::FromHex(0xE8D3A0), 4}},
        {"Weather", {Color::FromHex(0x54A8E0), Color::FromHex(0xFFFFFF), 5}},
        {"Chivalry", {Color::FromHex(0x27366E), Color::FromHex(0xD8B24A), 6}},
        {"Special", {Color::FromHex(0xC8961E), Color::FromHex(0xFFF0B0), 7}},
    };
    return t;
}

void Motif(const CairoCanvas& k, const Theme& th) {
    cairo_t* cr = k.cr();
    k.SetColor(th.accent.WithAlpha(0.85f));
    switch (th.motif) {
        case 0:  // lattice
            cairo_set_line_width(cr, 5);
            for (double x = -H; x < W + H; x += 28) {
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x + H, H);
                cairo_move_to(cr, x + H, 0);
                cairo_line_to(cr, x, H);
            }
            k.SetColor(th.accent.WithAlpha(0.35f));
            cairo_stroke(cr);
            break;
        case 1:  // pumpkins with faces
            for (int i = 0; i < 3; ++i) {
                const double cx = 50 + i * 78, cy = H / 2 + (i == 1 ? -6 : 6);
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_scale(cr, 1.25, 1.0);
                cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
                cairo_restore(cr);
                k.SetColor(Color::FromHex(0xFFB04A));
                cairo_fill(cr);
                k.SetColor(th.accent);
                k.Polygon(cx - 10, cy - 4, 7, 3);
                k.Polygon(cx + 10, cy - 4, 7, 3);
                cairo_fill(cr);
                cairo_rectangle(cr, cx - 12, cy + 8, 24, 5);
                cairo_fill(cr);
            }
            break;
        case 2:  // snowflakes
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int i = 0; i < 4; ++i) {
                const double cx = 38 + i * 60, cy = i % 2 ? 42 : 86;
                for (int s = 0; s < 6; ++s) {
                    const double a = s * M_PI / 3;
                    cairo_move_to(cr, cx, cy);
                    cairo_line_to(cr, cx + 20 * std::cos(a), cy + 20 * std::sin(a));
                }
            }
            cairo_stroke(cr);
            break;
        case 3:  // candy stripes
            for (double x = -H; x < W; x += 36) {
                cairo_move_to(cr, x, H);
                cairo_line_to(cr, x + 16, H);
                cairo_line_to(cr, x + 16 + H, 0);
                cairo_line_to(cr, x + H, 0);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            break;
        case 4:  // a map: dashed trail to a cross
            cairo_set_line_width(cr, 5);
            {
                const double dash[] = {12, 9};
                cairo_set_dash(cr, dash, 2, 0);
            }
            cairo_move_to(cr, 30, 96);
            cairo_curve_to(cr, 90, 20, 150, 120, 200, 44);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_set_line_width(cr, 8);
            k.SetColor(Color::FromHex(0xB02020));
            cairo_move_to(cr, 192, 30);
            cairo_line_to(cr, 220, 58);
            cairo_move_to(cr, 220, 30);
            cairo_line_to(cr, 192, 58);
            cairo_stroke(cr);
            break;
        case 5: {  // sun and clouds
            k.SetColor(Color::FromHex(0xFFD84A));
            cairo_arc(cr, 60, 50, 24, 0, 2 * M_PI);
            cairo_fill(cr);
            k.SetColor(th.accent);
            const double clouds[2][2] = {{150, 70}, {200, 52}};
            for (const auto& c : clouds) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, c[0], c[1], 18, 0, 2 * M_PI);
                cairo_new_sub_path(cr);
                cairo_arc(cr, c[0] + 20, c[1] + 4, 14, 0, 2 * M_PI);
                cairo_new_sub_path(cr);
                cairo_arc(cr, c[0] - 20, c[1] + 6, 12, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            break;
        }
        case 6:  // a shield with a cross
            cairo_move_to(cr, W / 2 - 30, 24);
            cairo_line_to(cr, W / 2 + 30, 24);
            cairo_line_to(cr, W / 2 + 30, 62);
            cairo_curve_to(cr, W / 2 + 30, 88, W / 2, 104, W / 2, 104);
            cairo_curve_to(cr, W / 2, 104, W / 2 - 30, 88, W / 2 - 30, 62);
            cairo_close_path(cr);
            cairo_fill(cr);
            k.SetColor(th.base);
            cairo_rectangle(cr, W / 2 - 5, 32, 10, 62);
            cairo_rectangle(cr, W / 2 - 22, 52, 44, 10);
            cairo_fill(cr);
            break;
        default:  // stars
            for (int i = 0; i < 5; ++i) {
                k.Polygon(30 + i * 49, i % 2 ? 44 : 84, 17, 5, 7);
                cairo_fill(cr);
            }
            break;
    }
}

std::shared_ptr<const engine::Texture2D> Draw(const std::string& name, const Theme& th) {
    CairoCanvas k(TileBackArt::kWidth, TileBackArt::kHeight);
    cairo_t* cr = k.cr();
    k.RoundedRect(0, 0, W, H, 16);
    k.FillShaded(Shade(th.base, -0.15f), Shade(th.base, 0.2f), th.base, 0);
    cairo_save(cr);
    k.RoundedRect(10, 10, W - 20, H - 20, 10);
    cairo_clip(cr);
    Motif(k, th);
    cairo_restore(cr);
    k.RoundedRect(8, 8, W - 16, H - 16, 10);
    k.SetColor(Shade(th.accent, 0.1f).WithAlpha(0.9f));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return k.ToTexture("back_" + name);
}

}  // namespace

const std::vector<std::string>& TileBackArt::Names() {
    static const std::vector<std::string> n = {"Default",    "Halloween", "Christmas", "Candy",
                                               "Adventurer", "Weather",   "Chivalry",  "Special"};
    return n;
}

std::shared_ptr<const engine::Texture2D> TileBackArt::Get(const std::string& name) {
    return Variant(name, 0);
}

std::shared_ptr<const engine::Texture2D> TileBackArt::Variant(const std::string& name, int index) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<const engine::Texture2D>> cache;
    const auto& themes = Themes();
    auto it = themes.find(name);
    if (it == themes.end()) it = themes.find("Default");
    index = std::max(0, index);
    auto& slot = cache[{it->first, index}];
    if (!slot) {
        Theme th = it->second;
        // Variants turn the base colour round the colour wheel (a cheap hue step).
        for (int i = 0; i < index % 6; ++i) th.base = {th.base.g, th.base.b, th.base.r, 1};
        if (index >= 6) th.base = Shade(th.base, 0.25f);
        slot = Draw(it->first + (index ? "_" + std::to_string(index) : ""), th);
    }
    return slot;
}

std::shared_ptr<const engine::Texture2D> TileBackArt::Top() {
    static std::shared_ptr<const engine::Texture2D> top = [] {
        CairoCanvas k(kWidth, kHeight);
        cairo_t* cr = k.cr();
        k.RoundedRect(0, 0, W, H, 14);
        k.FillShaded(Color::FromHex(0xFBF7EC), Color::FromHex(0xEDE4CF), Color::FromHex(0xD8CCB0),
                     3);
        // The groove between the two halves, with a brass pin.
        cairo_set_line_width(cr, 3);
        k.SetColor(Color::FromHex(0xB9AB8C));
        cairo_move_to(cr, W / 2, 12);
        cairo_line_to(cr, W / 2, H - 12);
        cairo_stroke(cr);
        cairo_arc(cr, W / 2, H / 2, 6, 0, 2 * M_PI);
        k.SetColor(Color::FromHex(0xC9A24A));
        cairo_fill(cr);
        return k.ToTexture("tile_top");
    }();
    return top;
}

}  // namespace art
