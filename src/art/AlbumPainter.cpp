// The album pictures' shapes and their two looks, printed and ghosted.
#include "art/AlbumPainter.h"

#include <cairo.h>

#include <cmath>
#include <vector>

#include "art/CairoCanvas.h"

namespace art {

namespace {

// The fill is faint on purpose of layering: where two ghost shapes overlap, the coverage adds up
// to 1 - 0.84 * 0.84, about 0.29, so overlaps show a little darker.
const engine::Color kGhostFill{0.42f, 0.47f, 0.60f, 0.16f};
const engine::Color kGhostLine{0.38f, 0.42f, 0.55f, 0.75f};

}  // namespace

// Scales the caller's context so that drawing uses a 100 by 100 space whatever the size: at size
// 300 one unit is 3 of the caller's. The scale is not undone here, so a second painter on the same
// context would multiply it. No reference is taken, so the context must outlive the painter.
AlbumPainter::AlbumPainter(cairo_t* cr, double size, bool ghost) : m_Cr(cr), m_Ghost(ghost) {
    cairo_scale(cr, size / 100.0, size / 100.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

// Paints the context's current path, which the caller has to build first, and leaves the path
// empty. The fill must preserve the path because the stroke still needs it. In the ghost look c is
// ignored.
void AlbumPainter::FillAndOutline(engine::Color c) {
    if (m_Ghost) {
        cairo_set_source_rgba(m_Cr, kGhostFill.r, kGhostFill.g, kGhostFill.b, kGhostFill.a);
        cairo_fill_preserve(m_Cr);
        // A solid edge: dashed strokes cost cairo about twice as much as the rest of a piece.
        cairo_set_line_width(m_Cr, 0.7);
        cairo_set_source_rgba(m_Cr, kGhostLine.r, kGhostLine.g, kGhostLine.b, kGhostLine.a);
        cairo_stroke(m_Cr);
        return;
    }
    double x0, y0, x1, y1;
    // The gradient spans the shape's own height, so small and large shapes get the same range from
    // top to bottom.
    cairo_path_extents(m_Cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    const engine::Color top = Shade(c, -0.18f), bottom = Shade(c, 0.12f);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, c.a);
    cairo_set_source(m_Cr, g);
    cairo_fill_preserve(m_Cr);
    // The context holds its own reference to the pattern, so ours can be released here.
    cairo_pattern_destroy(g);
    const engine::Color line = Shade(c, 0.55f);
    cairo_set_line_width(m_Cr, lineWidth);
    cairo_set_source_rgba(m_Cr, line.r, line.g, line.b, c.a);
    cairo_stroke(m_Cr);
}

void AlbumPainter::Circle(double x, double y, double r, engine::Color c) {
    cairo_new_path(m_Cr);
    cairo_arc(m_Cr, x, y, r, 0, 2 * M_PI);
    FillAndOutline(c);
}

// Draws a unit circle under a temporary scale. The restore comes before the painting because the
// stroke would otherwise be stretched too, while the path keeps its shape. Both radii must be
// nonzero, since cairo rejects a scale of 0 and puts the context into an error state.
void AlbumPainter::Ellipse(double x, double y, double rx, double ry, engine::Color c) {
    cairo_new_path(m_Cr);
    cairo_save(m_Cr);
    cairo_translate(m_Cr, x, y);
    cairo_scale(m_Cr, rx, ry);
    cairo_arc(m_Cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(m_Cr);
    FillAndOutline(c);
}

void AlbumPainter::Rect(double x, double y, double w, double h, engine::Color c, double radius) {
    cairo_new_path(m_Cr);
    if (radius <= 0) {
        cairo_rectangle(m_Cr, x, y, w, h);
    } else {
        // Limits the radius to half the shorter side, so the corner arcs cannot overlap. cairo_arc
        // joins each arc to the previous one with a straight line, which makes the sides.
        const double r = std::min(radius, std::min(w, h) / 2);
        cairo_new_sub_path(m_Cr);
        cairo_arc(m_Cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(m_Cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(m_Cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(m_Cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(m_Cr);
    }
    FillAndOutline(c);
}

void AlbumPainter::Poly(std::initializer_list<double> xy, engine::Color c) {
    cairo_new_path(m_Cr);
    const double* p = xy.begin();
    // Reads x, y pairs. The test on i + 1 ignores an odd number left at the end.
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        (i == 0 ? cairo_move_to : cairo_line_to)(m_Cr, p[i], p[i + 1]);
    cairo_close_path(m_Cr);
    FillAndOutline(c);
}

// Draws a smooth closed curve through the given points, as a Catmull-Rom spline turned into Bezier
// pieces. Fewer than three points draw nothing. The curve may swing slightly beyond the points.
void AlbumPainter::Blob(std::initializer_list<double> xy, engine::Color c) {
    std::vector<double> p(xy);
    const size_t n = p.size() / 2;
    if (n < 3) return;
    auto X = [&](size_t i) { return p[(i % n) * 2]; };
    auto Y = [&](size_t i) { return p[(i % n) * 2 + 1]; };
    cairo_new_path(m_Cr);
    cairo_move_to(m_Cr, X(0), Y(0));
    for (size_t i = 0; i < n; ++i) {
        // The piece goes from b to d, with a and e as the neighbors that set the slopes. Adding n
        // - 1 instead of subtracting 1 avoids unsigned wraparound at i = 0. For the points (27,
        // 50), (14, 48), (6, 54), (16, 46) the first piece has the control points (26.67, 50.33)
        // and (17.5, 47.33).
        const size_t a = i + n - 1, b = i, d = i + 1, e = i + 2;
        cairo_curve_to(m_Cr, X(b) + (X(d) - X(a)) / 6, Y(b) + (Y(d) - Y(a)) / 6,
                       X(d) - (X(e) - X(b)) / 6, Y(d) - (Y(e) - Y(b)) / 6, X(d), Y(d));
    }
    cairo_close_path(m_Cr);
    FillAndOutline(c);
}

// One full sine wave spans 100 units, and phase is in radians. As y points down, a positive sine
// lowers the ground. The path goes from x -2 to 102, so its side edges lie outside the picture.
void AlbumPainter::Hill(double y, double amplitude, double phase, engine::Color c, double bottom) {
    cairo_new_path(m_Cr);
    cairo_move_to(m_Cr, -2, bottom);
    for (int i = 0; i <= 52; ++i) {
        const double x = -2 + i * 2.0;
        cairo_line_to(m_Cr, x, y + amplitude * std::sin(x / 100.0 * 2 * M_PI + phase));
    }
    cairo_line_to(m_Cr, 102, bottom);
    cairo_close_path(m_Cr);
    FillAndOutline(c);
}

void AlbumPainter::Star(double x, double y, double r, int points, engine::Color c, double inner) {
    cairo_new_path(m_Cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates between tips and valleys, half a point's angle apart:
        // 36 degrees for five points.
        const double a = -M_PI / 2 + i * M_PI / points;
        const double rr = i % 2 ? r * inner : r;
        (i == 0 ? cairo_move_to : cairo_line_to)(m_Cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(m_Cr);
    FillAndOutline(c);
}

void AlbumPainter::Line(double x0, double y0, double x1, double y1, double width, engine::Color c) {
    cairo_new_path(m_Cr);
    cairo_move_to(m_Cr, x0, y0);
    cairo_line_to(m_Cr, x1, y1);
    const engine::Color use = m_Ghost ? kGhostLine : c;
    // Ghost lines are capped at 0.8, so thick strokes become thin guides, while thinner ones keep
    // their width.
    cairo_set_line_width(m_Cr, m_Ghost ? std::min(width, 0.8) : width);
    cairo_set_source_rgba(m_Cr, use.r, use.g, use.b, use.a);
    cairo_stroke(m_Cr);
}

// Angles are in degrees, clockwise from the right, so 270 is the top. The arc stays an open stroke
// without fill.
void AlbumPainter::Arc(double x, double y, double r, double fromDeg, double toDeg, double width,
                       engine::Color c) {
    cairo_new_path(m_Cr);
    cairo_arc(m_Cr, x, y, r, fromDeg * M_PI / 180, toDeg * M_PI / 180);
    const engine::Color use = m_Ghost ? kGhostLine : c;
    cairo_set_line_width(m_Cr, m_Ghost ? std::min(width, 0.8) : width);
    cairo_set_source_rgba(m_Cr, use.r, use.g, use.b, use.a);
    cairo_stroke(m_Cr);
}

// Unlike the other filled shapes this has no outline, and the two colors are used exactly as
// given, without shading.
void AlbumPainter::Flat(double x, double y, double w, double h, engine::Color top,
                        engine::Color bottom) {
    cairo_new_path(m_Cr);
    cairo_rectangle(m_Cr, x, y, w, h);
    if (m_Ghost) {
        cairo_set_source_rgba(m_Cr, kGhostFill.r, kGhostFill.g, kGhostFill.b, kGhostFill.a);
        cairo_fill(m_Cr);
        return;
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(m_Cr, g);
    cairo_fill(m_Cr);
    cairo_pattern_destroy(g);
}

void AlbumPainter::Shine(double x, double y, double rx, double ry, double alpha) {
    // Highlights belong to the printed look only. Returning here leaves the ghost without white
    // spots.
    if (m_Ghost) return;
    cairo_new_path(m_Cr);
    cairo_save(m_Cr);
    cairo_translate(m_Cr, x, y);
    cairo_scale(m_Cr, rx, ry);
    cairo_arc(m_Cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(m_Cr);
    cairo_set_source_rgba(m_Cr, 1, 1, 1, alpha);
    cairo_fill(m_Cr);
}

}  // namespace art
