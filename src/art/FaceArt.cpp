// FaceArt: each design is a distinct silhouette in its own colour, shaded and outlined.
#include "art/FaceArt.h"

#include <cairo.h>

#include <cmath>
#include <vector>

#include "art/CairoCanvas.h"

namespace art {

namespace {

using engine::Color;
// Draws the tile faces as square textures: a fixed set of coloured designs and one gold face. A
// shape function only appends its path around the centre C, scaled by R, and Paint runs it three
// times, for the shadow, the body and the glint. Get, Name and MainColor wrap their index into the
// Designs table, so the table's order is what gives an index its meaning. Get hands out textures
// that are painted when needed, one per design, while Gold is drawn on its first call.
constexpr double C = FaceArt::kSize / 2.0;
// At 40 percent of the size, R leaves a tenth of the picture free on each side, and the shapes
// that reach 1.08 R still fit with their outline and shadow.
constexpr double R = FaceArt::kSize * 0.40;

void Circle(const CairoCanvas& k) {
    cairo_new_sub_path(k.cr());
    cairo_arc(k.cr(), C, C, R * 0.7, 0, 2 * M_PI);
}
void Square(const CairoCanvas& k) {
    k.RoundedRect(C - R * 0.9, C - R * 0.9, R * 1.8, R * 1.8, R * 0.12);
}
void Triangle(const CairoCanvas& k) {
    // A triangle's tip is twice as far from its centre as its base, so the centre is lowered: the
    // tip ends 0.93 R above C and the base 0.69 R below.
    k.Polygon(C, C + R * 0.15, R * 1.08, 3);
}
void Star(const CairoCanvas& k) {
    k.Polygon(C, C + R * 0.05, R * 1.02, 5, R * 0.45);
}
void Heart(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, C, C + R * 0.95);
    // Two mirrored curves run from the bottom tip to the notch 0.45 R above the centre and back.
    cairo_curve_to(cr, C - R * 1.5, C - R * 0.05, C - R * 0.6, C - R * 1.15, C, C - R * 0.45);
    cairo_curve_to(cr, C + R * 0.6, C - R * 1.15, C + R * 1.5, C - R * 0.05, C, C + R * 0.95);
    cairo_close_path(cr);
}
void Diamond(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, C, C - R * 1.05);
    cairo_line_to(cr, C + R * 0.68, C);
    cairo_line_to(cr, C, C + R * 1.05);
    cairo_line_to(cr, C - R * 0.68, C);
    cairo_close_path(cr);
}
void Bars(const CairoCanvas& k) {
    // Both bars belong to one path, so FillShaded runs a single gradient from the top of the upper
    // bar to the bottom of the lower.
    k.RoundedRect(C - R * 1.0, C - R * 0.78, R * 2.0, R * 0.5, R * 0.12);
    k.RoundedRect(C - R * 1.0, C + R * 0.28, R * 2.0, R * 0.5, R * 0.12);
}
void Plus(const CairoCanvas& k) {
    const double a = R * 0.34, b = R * 0.98;
    cairo_t* cr = k.cr();
    cairo_new_sub_path(cr);
    const double pts[][2] = {{-a, -b}, {a, -b}, {a, -a}, {b, -a}, {b, a},   {a, a},
                             {a, b},   {-a, b}, {-a, a}, {-b, a}, {-b, -a}, {-a, -a}};
    for (int i = 0; i < 12; ++i)
        (i ? cairo_line_to : cairo_move_to)(cr, C + pts[i][0], C + pts[i][1]);
    cairo_close_path(cr);
}
void Moon(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_new_sub_path(cr);
    // The outer arc runs from 54 to 306 degrees through the left side, leaving the right open. The
    // next arc goes back the other way around a smaller circle shifted right, which hollows out
    // the crescent.
    cairo_arc(cr, C, C, R * 0.95, M_PI * 0.30, M_PI * 1.70);
    cairo_arc_negative(cr, C + R * 0.42, C - R * 0.05, R * 0.72, M_PI * 1.52, M_PI * 0.48);
    cairo_close_path(cr);
}
void Dots(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 3;
        // Starts each dot afresh; without it cairo would draw a line from the previous dot to this
        // one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, C + std::cos(a) * R * 0.62, C + 4 + std::sin(a) * R * 0.62, R * 0.36, 0,
                  2 * M_PI);
    }
}
void Drop(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, C, C - R * 1.08);
    cairo_curve_to(cr, C + R * 0.35, C - R * 0.5, C + R * 0.82, C - R * 0.05, C + R * 0.78,
                   C + R * 0.38);
    // The side curve ends at (C + 0.78 R, C + 0.38 R), exactly where this lower half circle
    // begins, so a change to one needs the same in the other.
    cairo_arc(cr, C, C + R * 0.38, R * 0.78, 0, M_PI);
    cairo_curve_to(cr, C - R * 0.82, C - R * 0.05, C - R * 0.35, C - R * 0.5, C, C - R * 1.08);
    cairo_close_path(cr);
}
void Bolt(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    const double pts[][2] = {{0.35, -1.08}, {-0.78, 0.16}, {-0.08, 0.16},
                             {-0.38, 1.08}, {0.78, -0.22}, {0.08, -0.22}};
    cairo_new_sub_path(cr);
    for (int i = 0; i < 6; ++i)
        (i ? cairo_line_to : cairo_move_to)(cr, C + pts[i][0] * R, C + pts[i][1] * R);
    cairo_close_path(cr);
}
void Ring(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_new_sub_path(cr);
    cairo_arc(cr, C, C, R * 0.95, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    // The inner circle runs opposite to the outer, so under cairo's default winding rule it cuts a
    // hole, for the fill and for the glint's clip alike.
    cairo_arc_negative(cr, C, C, R * 0.48, 2 * M_PI, 0);
}
void Cross(const CairoCanvas& k) {
    cairo_t* cr = k.cr();
    cairo_save(cr);
    // Turns the plus outline by 45 degrees about the centre instead of about the canvas corner.
    cairo_translate(cr, C, C);
    cairo_rotate(cr, M_PI / 4);
    cairo_translate(cr, -C, -C);
    const double a = R * 0.26, b = R * 1.08;
    const double pts[][2] = {{-a, -b}, {a, -b}, {a, -a}, {b, -a}, {b, a},   {a, a},
                             {a, b},   {-a, b}, {-a, a}, {-b, a}, {-b, -a}, {-a, -a}};
    cairo_new_sub_path(cr);
    for (int i = 0; i < 12; ++i)
        (i ? cairo_line_to : cairo_move_to)(cr, C + pts[i][0], C + pts[i][1]);
    cairo_close_path(cr);
    // Undoes the rotation only; the path keeps its turned points, so the gradient in Paint still
    // runs straight down.
    cairo_restore(cr);
}

struct Design {
    std::string name;
    Color color;
    // Must only append a path and leave the transform and source as they were, since Paint calls
    // it repeatedly on the same context.
    void (*path)(const CairoCanvas&);
};

// Built on first use and never changed after, which keeps the references returned by Name valid.
const std::vector<Design>& Designs() {
    static const std::vector<Design> d = {
        {"circle", Color::FromHex(0xD93A3A), Circle},
        {"square", Color::FromHex(0x2F6FD6), Square},
        {"triangle", Color::FromHex(0x2E9E4F), Triangle},
        {"star", Color::FromHex(0xF0A020), Star},
        {"heart", Color::FromHex(0xE8579A), Heart},
        {"diamond", Color::FromHex(0x8A4FD8), Diamond},
        {"bars", Color::FromHex(0x16A5A0), Bars},
        {"plus", Color::FromHex(0xF26B1D), Plus},
        {"moon", Color::FromHex(0x2B3A8C), Moon},
        {"dots", Color::FromHex(0xC2359E), Dots},
        {"drop", Color::FromHex(0x1E88C8), Drop},
        {"bolt", Color::FromHex(0xD8B400), Bolt},
        {"ring", Color::FromHex(0x9A5B2A), Ring},
        {"cross", Color::FromHex(0x6DB33F), Cross},
    };
    return d;
}

void Paint(const CairoCanvas& k, const Design& d) {
    cairo_t* cr = k.cr();
    // A soft drop shadow, then the shape, then a glint.
    cairo_save(cr);
    // The offset applies only while the shadow's path is built; the restore below brings the shape
    // itself back to the centre.
    cairo_translate(cr, 2.5, 3.5);
    d.path(k);
    k.SetColor({0, 0, 0, 0.22f});
    cairo_fill(cr);
    cairo_restore(cr);
    d.path(k);
    // The body runs from 25 percent lighter at the top to 18 percent darker at the bottom, with an
    // outline 45 percent darker than the design's colour.
    k.FillShaded(Shade(d.color, -0.25f), Shade(d.color, 0.18f), Shade(d.color, 0.45f), 4.0);
    cairo_save(cr);
    // FillShaded emptied the path, so it is built again to clip the glint to the shape. The clip
    // lasts until the final restore.
    d.path(k);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_pattern_t* glint = cairo_pattern_create_radial(C - R * 0.35, C - R * 0.45, 0,
                                                         C - R * 0.35, C - R * 0.45, R * 0.9);
    cairo_pattern_add_color_stop_rgba(glint, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(glint, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glint);
    cairo_paint(cr);
    cairo_pattern_destroy(glint);
    cairo_restore(cr);
}

}  // namespace

int FaceArt::count() {
    return static_cast<int>(Designs().size());
}

static int Wrap(int index) {
    const int n = FaceArt::count();
    // The remainder of a negative number is negative in C++, hence the second step: with 14
    // designs, -1 gives -1 + 14 = 13, and 14 gives 0.
    return ((index % n) + n) % n;
}

std::shared_ptr<const engine::Texture2D> FaceArt::Get(int index) {
    static std::vector<std::shared_ptr<const engine::Texture2D>> cache(Designs().size());
    // Indices a whole table apart share one slot and so one texture. The painter captures the
    // wrapped index by value because it runs after this call has returned.
    auto& slot = cache[Wrap(index)];
    if (!slot)
        slot = CairoCanvas::Painted(
            kSize, kSize, "face_" + Designs()[Wrap(index)].name,
            [i = Wrap(index)](const CairoCanvas& k) { Paint(k, Designs()[size_t(i)]); });
    return slot;
}

const std::string& FaceArt::Name(int index) {
    return Designs()[Wrap(index)].name;
}

engine::Color FaceArt::MainColor(int index) {
    return Designs()[Wrap(index)].color;
}

std::shared_ptr<const engine::Texture2D> FaceArt::Gold() {
    static std::shared_ptr<const engine::Texture2D> gold = [] {
        CairoCanvas k(kSize, kSize);
        cairo_t* cr = k.cr();
        // The glow fades to clear exactly at the middle of each side, so the picture shows no hard
        // edge.
        cairo_pattern_t* glow = cairo_pattern_create_radial(C, C, 0, C, C, C);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        k.Polygon(C, C + 3, R * 1.1, 5, R * 0.5);
        k.FillShaded(Color::FromHex(0xFFF3B0), Color::FromHex(0xE0A010), Color::FromHex(0x9A6A00),
                     4.0);
        k.Polygon(C, C + 3, R * 0.45, 5, R * 0.2);
        k.SetColor({1, 1, 1, 0.7f});
        cairo_fill(cr);
        // Copies the pixels into the texture before the local canvas is destroyed.
        return k.ToTexture("face_gold");
    }();
    return gold;
}

}  // namespace art
