// IconArt: bold shapes in a thick dark outline, so that they read at button size on any
// button colour.
#include "art/IconArt.h"

#include <cairo.h>

#include <cmath>
#include <map>

#include "art/CairoCanvas.h"
#include "art/IconOutline.h"
#include "platform/app/Log.h"

namespace art {

namespace {

using engine::Color;
// Draws the small set of general icons and hands them out as cached sprites. Get finds a painter
// by name in Painters and gives the texture a callback that runs it on a fresh canvas, then lets
// IconOutline put the dark edge round the result. Painters therefore draw only the shape itself,
// on a 128 by 128 picture centred on C, 64.
constexpr double S = IconArt::kSize, C = S / 2;
const Color kInk = Color::FromHex(0x3B2A14);
// The outline round every icon's shape, in pixels of the picture.
constexpr float kOutlineWidth = 6;

// Strokes the current path in `c` over a wider stroke of outline ink, so that a mark drawn on
// the icon's own disc reads on it as well as the icon reads on its button.
void InkedStroke(const CairoCanvas& k, double width, Color c) {
    cairo_t* cr = k.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The extra 8 leaves 4 pixels of ink showing on each side of the coloured stroke. The path has
    // to be preserved here because the second stroke uses it again.
    cairo_set_line_width(cr, width + 8);
    k.SetColor(IconOutline::Ink());
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    k.SetColor(c);
    cairo_stroke(cr);
}

void Coin(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_arc(cr, C, C, 54, 0, 2 * M_PI);
    k.FillShaded(Color::FromHex(0xFFE27A), Color::FromHex(0xE09A12), Color::FromHex(0x9A6400), 5);
    cairo_arc(cr, C, C, 40, 0, 2 * M_PI);
    k.SetColor(Color::FromHex(0xC07E0A).WithAlpha(0.8f));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    k.Polygon(C, C + 2, 24, 5, 10);
    k.FillShaded(Color::FromHex(0xFFF6C8), Color::FromHex(0xF2C040), Color::FromHex(0xB07800), 2);
}

void Undo(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, C + 4, C + 10, 36, M_PI * 1.05, M_PI * 2.3);
    k.SetColor(Color::white());
    cairo_stroke_preserve(cr);
    cairo_new_path(cr);
    // The arc starts at 189 degrees, near (32, 68), which lies inside this arrowhead, so the round
    // end of the stroke is hidden.
    cairo_move_to(cr, 14, 58);
    cairo_line_to(cr, 50, 36);
    cairo_line_to(cr, 44, 80);
    cairo_close_path(cr);
    k.FillShaded(Color::white(), Color::FromHex(0xE0E8F0), kInk, 0);
}

void AddTiles(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    k.RoundedRect(18, 28, 62, 86, 10);
    k.FillShaded(Color::FromHex(0xFBF7EC), Color::FromHex(0xE4D9BE), kInk, 4);
    cairo_arc(cr, 88, 40, 28, 0, 2 * M_PI);
    k.FillShaded(Color::FromHex(0x6BD36B), Color::FromHex(0x2E9E3A), Color::FromHex(0x1D6A26), 4);
    // Both bars go into one path, so all the ink is laid before any white. Stroked one after the
    // other, the second bar's ink would cut across the first.
    cairo_move_to(cr, 88, 28);
    cairo_line_to(cr, 88, 52);
    cairo_move_to(cr, 76, 40);
    cairo_line_to(cr, 100, 40);
    InkedStroke(k, 8, Color::white());
}

void GoldTile(const CairoCanvas& k) {
    k.RoundedRect(22, 10, 84, 108, 14);
    k.FillShaded(Color::FromHex(0xFFE98A), Color::FromHex(0xD89010), Color::FromHex(0x8A5A00), 5);
    k.Polygon(C, C + 4, 32, 5, 13);
    k.FillShaded(Color::white(), Color::FromHex(0xFFF0B0), Color::FromHex(0xB07800), 3);
}

void Settings(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    const int teeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4);
        // Four points make one tooth: two at radius 54, then two at 42. The 32 points are 11.25
        // degrees apart, so points 0 and 1 form a tip and 2 and 3 the gap after it.
        const double r = (i % 4 < 2) ? 54 : 42;
        (i ? cairo_line_to : cairo_move_to)(cr, C + r * std::cos(a), C + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // Runs against the direction of the outer edge, so the two windings cancel and the middle
    // stays open. The new sub-path keeps a line from joining the hole to the rim.
    cairo_arc_negative(cr, C, C, 18, 2 * M_PI, 0);
    k.FillShaded(Color::FromHex(0xF2F2F2), Color::FromHex(0xB8C0CC), Color::FromHex(0x4A5260), 4);
}

void Close(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_arc(cr, C, C, 54, 0, 2 * M_PI);
    k.FillShaded(Color::FromHex(0xFF7A6A), Color::FromHex(0xD8332A), Color::FromHex(0x8A1A14), 5);
    cairo_move_to(cr, C - 21, C - 21);
    cairo_line_to(cr, C + 21, C + 21);
    cairo_move_to(cr, C + 21, C - 21);
    cairo_line_to(cr, C - 21, C + 21);
    InkedStroke(k, 14, Color::white());
}

void Play(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_arc(cr, C, C, 54, 0, 2 * M_PI);
    k.FillShaded(Color::FromHex(0x7ADF6A), Color::FromHex(0x2EA03A), Color::FromHex(0x176A22), 5);
    cairo_move_to(cr, C - 14, C - 26);
    cairo_line_to(cr, C + 28, C);
    cairo_line_to(cr, C - 14, C + 26);
    cairo_close_path(cr);
    // The triangle lies on the icon's own disc, where the outer outline does not reach, so it
    // brings its own ink edge.
    k.FillShaded(Color::white(), Color::FromHex(0xE8F6E8), IconOutline::Ink(), 7);
}

const std::map<std::string, void (*)(const CairoCanvas&)>& Painters() {
    static const std::map<std::string, void (*)(const CairoCanvas&)> p = {
        {"coin", Coin},         {"undo", Undo},   {"add_tiles", AddTiles}, {"gold_tile", GoldTile},
        {"settings", Settings}, {"close", Close}, {"play", Play},
    };
    return p;
}

}  // namespace

const std::vector<std::string>& IconArt::Names() {
    // Kept by hand beside the Painters table, so a new icon must be added to both. One missing
    // here can still be had from Get, but is not listed.
    static const std::vector<std::string> n = {"coin",     "undo",  "add_tiles", "gold_tile",
                                               "settings", "close", "play"};
    return n;
}

engine::Sprite IconArt::Get(const std::string& name) {
    static std::map<std::string, engine::Sprite> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto& painters = Painters();
    auto p = painters.find(name);
    if (p == painters.end()) {
        engine::Log::Warning("icon \"" + name + "\" does not exist");
        // Returned without caching, so each call with an unknown name logs again.
        return {};
    }
    engine::Sprite s;
    s.texture = std::make_shared<engine::Texture2D>(
        kSize, kSize,
        [paint = p->second] {
            CairoCanvas k(kSize, kSize);
            paint(k);
            return IconOutline::Around(k.Pixels(), IconOutline::Ink(), kOutlineWidth);
        },
        "icon_" + name);
    return cache[name] = s;
}

}  // namespace art
