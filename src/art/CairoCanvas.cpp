// CairoCanvas: surface set-up, conversion to straight RGBA, and the shape helpers.
#include "art/CairoCanvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

// Draws vector shapes into an off-screen ARGB32 image and copies the result out as straight-alpha
// RGBA for textures. RoundedRect and Polygon only append to the current path; the caller then
// fills or strokes it, or hands it to FillShaded, which paints it and leaves the path empty.
// ToTexture copies the pixels at once, while Painted stores the size and the draw function and
// runs them on a temporary canvas when the texture asks for pixels. The context is created from
// the surface, so m_Surface must stay declared before m_Cr.
CairoCanvas::CairoCanvas(int width, int height)
    : m_Width(width),
      m_Height(height),
      m_Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_Cr(cairo_create(m_Surface)) {
    cairo_set_antialias(m_Cr, CAIRO_ANTIALIAS_GOOD);
}

CairoCanvas::~CairoCanvas() {
    // The context holds its own reference to the surface, so the image memory goes only when both
    // references are dropped.
    cairo_destroy(m_Cr);
    cairo_surface_destroy(m_Surface);
}

namespace {

// Straight channel values by (alpha, premultiplied channel), rounded as (c * 255 + a / 2) / a:
// a table lookup in place of three divisions per pixel.
struct Straighten {
    uint8_t value[256][256];
    Straighten() {
        // With alpha 128, a premultiplied 64 becomes (64 * 255 + 64) / 128 = 128. Row 0 is all
        // zeros to avoid dividing by zero, and the cap matters only where a channel exceeds its
        // alpha.
        for (uint32_t a = 0; a < 256; ++a)
            for (uint32_t c = 0; c < 256; ++c)
                value[a][c] = uint8_t(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0);
    }
};

}  // namespace

engine::PixelBuffer CairoCanvas::Pixels() const {
    static const Straighten kStraighten;
    // Pending drawing must reach the image before its memory is read directly.
    cairo_surface_flush(m_Surface);
    const unsigned char* data = cairo_image_surface_get_data(m_Surface);
    const int stride = cairo_image_surface_get_stride(m_Surface);
    engine::PixelBuffer out(m_Width, m_Height);
    for (int y = 0; y < m_Height; ++y) {
        // ARGB32 pixels are native-endian 32-bit words, hence shifts instead of byte offsets
        // below. The stride counts bytes and may be wider than the row of pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        uint8_t* p = out.At(0, y);
        for (int x = 0; x < m_Width; ++x, p += 4) {
            const uint32_t v = row[x];
            const uint32_t a = v >> 24;
            // Most art is fully opaque or fully clear: no arithmetic for those.
            if (a == 0) continue;
            const uint32_t r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
            if (a == 255) {
                p[0] = uint8_t(r);
                p[1] = uint8_t(g);
                p[2] = uint8_t(b);
            } else {
                const uint8_t* straight = kStraighten.value[a];
                p[0] = straight[r];
                p[1] = straight[g];
                p[2] = straight[b];
            }
            p[3] = uint8_t(a);
        }
    }
    return out;
}

std::shared_ptr<const engine::Texture2D> CairoCanvas::ToTexture(std::string name) const {
    return std::make_shared<engine::Texture2D>(Pixels(), std::move(name), true);
}

std::shared_ptr<const engine::Texture2D> CairoCanvas::Painted(
    int width, int height, std::string name, std::function<void(const CairoCanvas&)> draw,
    bool smooth) {
    return std::make_shared<engine::Texture2D>(
        width, height,
        [width, height, draw = std::move(draw)] {
            CairoCanvas k(width, height);
            draw(k);
            return k.Pixels();
        },
        std::move(name), smooth);
}

void CairoCanvas::SetColor(engine::Color c) const {
    cairo_set_source_rgba(m_Cr, c.r, c.g, c.b, c.a);
}

void CairoCanvas::RoundedRect(double x, double y, double w, double h, double r) const {
    cairo_new_sub_path(m_Cr);
    // Four quarter arcs clockwise from the top right; cairo_arc joins each to the end of the last
    // with a straight line, which makes the sides.
    cairo_arc(m_Cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(m_Cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(m_Cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(m_Cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_Cr);
}

void CairoCanvas::Polygon(double cx, double cy, double r, int points, double inner,
                          double turnDeg) const {
    // A star alternates outer and inner corners: 5 points give 10 vertices 36 degrees apart, the
    // odd ones at the inner radius. Starting at -90 degrees points up because y grows downwards.
    const int n = inner > 0 ? points * 2 : points;
    cairo_new_sub_path(m_Cr);
    for (int i = 0; i < n; ++i) {
        const double rr = (inner > 0 && (i % 2)) ? inner : r;
        const double a = -M_PI / 2 + turnDeg * M_PI / 180.0 + i * 2 * M_PI / n;
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(m_Cr, x, y);
        else
            cairo_line_to(m_Cr, x, y);
    }
    cairo_close_path(m_Cr);
}

void CairoCanvas::FillShaded(engine::Color top, engine::Color bottom, engine::Color outline,
                             double lineWidth) const {
    double x0, y0, x1, y1;
    // The extents make the gradient span the shape itself, wherever it lies on the canvas.
    cairo_path_extents(m_Cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(m_Cr, g);
    // The path is kept for the stroke, which straddles the edge and so reaches half a line width
    // outside the fill.
    cairo_fill_preserve(m_Cr);
    cairo_pattern_destroy(g);
    if (lineWidth > 0) {
        SetColor(outline);
        cairo_set_line_width(m_Cr, lineWidth);
        cairo_set_line_join(m_Cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(m_Cr);
    }
    cairo_new_path(m_Cr);
}

engine::Color Shade(engine::Color c, float amount) {
    // A channel of 0.5 becomes 0.41 for an amount of 0.18 and 0.625 for -0.25; alpha is left
    // alone.
    if (amount >= 0) return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
    const float t = -amount;
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

}  // namespace art
