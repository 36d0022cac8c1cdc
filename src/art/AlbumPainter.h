// The brush of the album pictures: shapes on a 100 x 100 board with the pictures' cartoon look
// (soft top-to-bottom shading and a dark outline in the fill's own hue). In ghost mode every
// shape is drawn as a faint silhouette with a thin edge, which is how a piece not yet
// printed shows its outline.
#pragma once

#include <initializer_list>

#include "platform/math/Color.h"

typedef struct _cairo cairo_t;

namespace art {

class AlbumPainter {
public:
    AlbumPainter(cairo_t* cr, double size, bool ghost);

    cairo_t* cr() const { return m_Cr; }
    bool ghost() const { return m_Ghost; }

    // Filled shapes, each with its outline.
    void Circle(double x, double y, double r, engine::Color c);
    void Ellipse(double x, double y, double rx, double ry, engine::Color c);
    void Rect(double x, double y, double w, double h, engine::Color c, double radius = 0.0);
    // A polygon through x0, y0, x1, y1, ...
    void Poly(std::initializer_list<double> xy, engine::Color c);
    // A smooth closed blob through the points (a Catmull-Rom loop).
    void Blob(std::initializer_list<double> xy, engine::Color c);
    // A rolling ground line at mean height `y` from edge to edge, filled down to `bottom`.
    void Hill(double y, double amplitude, double phase, engine::Color c, double bottom = 100.0);
    void Star(double x, double y, double r, int points, engine::Color c, double inner = 0.45);
    // Lines without a fill.
    void Line(double x0, double y0, double x1, double y1, double width, engine::Color c);
    void Arc(double x, double y, double r, double fromDeg, double toDeg, double width,
             engine::Color c);
    // A flat fill without outline (skies, shines, shadows).
    void Flat(double x, double y, double w, double h, engine::Color top, engine::Color bottom);
    void Shine(double x, double y, double rx, double ry, double alpha = 0.35);

    double lineWidth = 0.9;

private:
    void FillAndOutline(engine::Color c);
    cairo_t* m_Cr;
    bool m_Ghost;
};

}  // namespace art
