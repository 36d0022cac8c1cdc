// A picture being drawn with cairo's vector shapes, handed over once as a texture. The art of
// the game (faces, backs, icons, effects) is drawn this way, mostly when first shown.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Texture2D.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace art {

class CairoCanvas {
public:
    CairoCanvas(int width, int height);
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    cairo_t* cr() const { return m_Cr; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }

    // Straight-alpha RGBA of what has been drawn.
    engine::PixelBuffer Pixels() const;
    std::shared_ptr<const engine::Texture2D> ToTexture(std::string name) const;
    // A picture drawn by `draw` on a fresh canvas only when a renderer first needs it (and
    // again if it let the pixels go): art that is never shown is never drawn. `draw` runs
    // later, so it captures what it uses by value.
    static std::shared_ptr<const engine::Texture2D> Painted(
        int width, int height, std::string name, std::function<void(const CairoCanvas&)> draw,
        bool smooth = true);

    // Small drawing helpers shared by every piece of art.
    void SetColor(engine::Color c) const;
    void RoundedRect(double x, double y, double w, double h, double r) const;
    // A regular polygon (or star, with an inner radius) around (cx, cy), first point up.
    void Polygon(double cx, double cy, double r, int points, double innerRadius = 0.0,
                 double turnDeg = 0.0) const;
    // Fills the current path with a top-to-bottom gradient, then strokes its outline.
    void FillShaded(engine::Color top, engine::Color bottom, engine::Color outline,
                    double lineWidth) const;

private:
    int m_Width;
    int m_Height;
    cairo_surface_t* m_Surface;
    cairo_t* m_Cr;
};

// A colour `amount` of the way to black (negative: towards white).
engine::Color Shade(engine::Color c, float amount);

}  // namespace art
