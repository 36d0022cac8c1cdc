// The outlines as data. Primitives apply in order: a filled one sets the points inside it, a
// cut clears them, so a later fill can put back what an earlier cut took (an anchor's shaft
// through the hole of its arc). Design units are cells at scale 1; y grows downwards.
#include "Outlines.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace levels {

namespace {

struct Pt {
    float x, y;
};

// Contains reads pts[0] and pts[1] of a Rect or Ellipse without checking the length, so both must
// be there; R, E and C see to that.
struct Prim {
    enum Kind { Rect, Ellipse, Poly } kind;
    bool cut = false;
    std::vector<Pt> pts;  // Rect: two corners; Ellipse: centre and radii; Poly: the corners

    // Tests the shape alone and ignores `cut`; Rasterise decides whether a hit sets or clears the
    // cell.
    bool Contains(Pt p) const {
        switch (kind) {
            case Rect:
                // Min and max let the two corners come in either order. Edges count as inside, so
                // rectangles that share an edge leave no gap along it.
                return p.x >= std::min(pts[0].x, pts[1].x) && p.x <= std::max(pts[0].x, pts[1].x) &&
                       p.y >= std::min(pts[0].y, pts[1].y) && p.y <= std::max(pts[0].y, pts[1].y);
            case Ellipse: {
                // Dividing by the radii turns the ellipse into a unit circle, so neither radius
                // may be zero. With centre (8, 9) and radii 7.5 and 6, the point (14, 9) gives
                // 0.64 and is inside; (14, 13) gives about 1.08 and is outside.
                const float dx = (p.x - pts[0].x) / pts[1].x, dy = (p.y - pts[0].y) / pts[1].y;
                return dx * dx + dy * dy <= 1.0f;
            }
            case Poly: {
                // Counts the edges crossed by a ray running right from p; an odd count means
                // inside. Corners may run in either direction, and j starts at the last one so
                // that the closing edge is tested too.
                bool in = false;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Pt a = pts[i], b = pts[j];
                    // The strict comparison puts a corner level with p on the same side for both
                    // its edges, so the parity stays right. Level edges fail it, which keeps the
                    // division from dividing by zero. In the gem, p = (8, 4.5) has one crossing to
                    // its right, at x = 16, so it is inside.
                    if ((a.y > p.y) != (b.y > p.y) &&
                        p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                        in = !in;
                }
                return in;
            }
        }
        return false;
    }
};

Prim R(float x0, float y0, float x1, float y1, bool cut = false) {
    return {Prim::Rect, cut, {{x0, y0}, {x1, y1}}};
}
Prim E(float cx, float cy, float rx, float ry, bool cut = false) {
    return {Prim::Ellipse, cut, {{cx, cy}, {rx, ry}}};
}
Prim C(float cx, float cy, float r, bool cut = false) {
    return E(cx, cy, r, r, cut);
}
Prim P(std::vector<Pt> pts, bool cut = false) {
    return {Prim::Poly, cut, std::move(pts)};
}
// A star of `n` points around (cx, cy), first point up.
Prim Star(float cx, float cy, float outer, float inner, int n) {
    std::vector<Pt> pts;
    for (int k = 0; k < 2 * n; ++k) {
        // Corners are pi / n apart and alternate between the outer and inner radius. The -0.5
        // starts them at -pi / 2, which is up because y grows downwards: the star centred on (8,
        // 8.8) with outer radius 8.4 has its first corner at (8, 0.4).
        const float a = static_cast<float>(M_PI) * (k / static_cast<float>(n) - 0.5f);
        const float r = k % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return P(pts);
}

// Rasterise samples only inside the width by height box, so a primitive may overrun it and is
// clipped, as the temple's roof is, running from -0.2 to 16.2 in a box 16 wide.
struct Outline {
    float width, height;
    std::vector<Prim> prims;
};

// Built on the first call and kept until the program ends, so pointers from Find stay valid.
// LevelPlanner::LayoutFor shuffles the names in this order with fixed seeds, so adding, removing
// or moving an entry changes which layouts the planned levels get. Level 3 asks for "heart" by
// name.
const std::vector<std::pair<std::string, Outline>>& All() {
    static const std::vector<std::pair<std::string, Outline>> all = {
        {"heart",
         {16,
          14,
          {C(4.2f, 4.5f, 4.1f), C(11.8f, 4.5f, 4.1f), P({{0.2f, 5.6f}, {15.8f, 5.6f}, {8, 14}})}}},
        {"star", {16, 16, {Star(8, 8.8f, 8.4f, 3.6f, 5)}}},
        {"gem", {16, 14, {P({{4, 0}, {12, 0}, {16, 4.5f}, {8, 14}, {0, 4.5f}})}}},
        {"crown",
         {16,
          12,
          {P({{0.5f, 12}, {0.5f, 1}, {4.5f, 6}, {8, 0}, {11.5f, 6}, {15.5f, 1}, {15.5f, 12}})}}},
        {"house",
         {16,
          16,
          {R(11, 0.5f, 13.5f, 6), P({{8, 0}, {16, 7.5f}, {0, 7.5f}}), R(1.5f, 7, 14.5f, 16),
           R(6.2f, 10.5f, 9.8f, 16, true)}}},
        {"castle",
         {16,
          15,
          {R(0, 2, 4.2f, 15), R(11.8f, 2, 16, 15), R(0, 6, 16, 15), R(0, 0, 1.6f, 2),
           R(2.6f, 0, 4.2f, 2), R(11.8f, 0, 13.4f, 2), R(14.4f, 0, 16, 2), R(5.2f, 4, 6.8f, 6),
           R(9.2f, 4, 10.8f, 6), E(8, 11.5f, 2.2f, 2.4f, true), R(5.8f, 11.5f, 10.2f, 15, true)}}},
        {"fir tree",
         {14,
          16,
          {P({{7, 0}, {11.5f, 5.5f}, {2.5f, 5.5f}}), P({{7, 2.5f}, {14, 11}, {0, 11}}),
           R(5.2f, 10.5f, 8.8f, 16)}}},
        {"mushroom", {16, 15, {E(8, 7.5f, 8.2f, 7.5f), R(0, 7.5f, 16, 15, true), R(5, 7, 11, 15)}}},
        {"cat",
         {16,
          15,
          {E(8, 9, 7.5f, 6), P({{1, 7}, {1.5f, 0}, {7, 4}}), P({{15, 7}, {14.5f, 0}, {9, 4}}),
           E(5, 8.3f, 1.1f, 1.3f, true), E(11, 8.3f, 1.1f, 1.3f, true)}}},
        {"fish",
         {16,
          10,
          {E(6.5f, 5, 6.5f, 4.8f), P({{11, 5}, {16, 0.2f}, {16, 9.8f}}), C(3.6f, 4, 0.9f, true)}}},
        {"swan",
         {16,
          15,
          {E(7, 11.3f, 6.8f, 3.5f), P({{0, 8}, {3.5f, 9.5f}, {1.2f, 12}}),
           R(10.6f, 3, 12.6f, 10.5f), C(11.4f, 3, 2.1f),
           P({{12.6f, 2}, {16, 3.3f}, {12.6f, 4.3f}})}}},
        {"butterfly",
         {16,
          14,
          {E(4, 4.5f, 4, 4.5f), E(12, 4.5f, 4, 4.5f), E(4.6f, 10.5f, 3.6f, 3.5f),
           E(11.4f, 10.5f, 3.6f, 3.5f), R(7.2f, 1.5f, 8.8f, 14)}}},
        {"turtle",
         {16,
          12,
          {E(8, 6, 5.6f, 4.6f), C(14, 6, 2.1f), E(4.2f, 1.8f, 1.9f, 1.6f),
           E(11.8f, 1.8f, 1.9f, 1.6f), E(4.2f, 10.2f, 1.9f, 1.6f), E(11.8f, 10.2f, 1.9f, 1.6f),
           P({{2.7f, 5}, {0, 6}, {2.7f, 7}})}}},
        {"rabbit",
         {12, 16, {E(6, 11.2f, 5.5f, 4.8f), E(3.6f, 4, 1.8f, 4.5f), E(8.4f, 4, 1.8f, 4.5f)}}},
        {"anchor",
         {14,
          16,
          {E(7, 9.5f, 7, 6.5f), E(7, 9.5f, 4.8f, 4.4f, true), R(0, 0, 14, 9.5f, true),
           R(5.9f, 3.5f, 8.1f, 15), R(2.5f, 5, 11.5f, 6.8f), C(7, 2.1f, 2.1f),
           C(7, 2.1f, 0.8f, true), P({{0, 10.5f}, {0, 7.5f}, {2.8f, 9.5f}}),
           P({{14, 10.5f}, {14, 7.5f}, {11.2f, 9.5f}})}}},
        {"key",
         {16,
          8,
          {C(3.8f, 4, 3.8f), C(3.8f, 4, 1.5f, true), R(6.5f, 2.8f, 16, 5.2f),
           R(11.5f, 5, 13.2f, 7.8f), R(14.3f, 5, 16, 8)}}},
        {"mug",
         {16, 14, {E(11.5f, 7, 4.5f, 4.2f), E(11.5f, 7, 2.2f, 2, true), R(0.5f, 1, 11.5f, 14)}}},
        {"umbrella",
         {16,
          16,
          {E(8, 8, 8.2f, 7.6f), R(0, 8, 16, 16, true), E(2.7f, 8.2f, 2.7f, 1.3f, true),
           E(8, 8.2f, 2.7f, 1.3f, true), E(13.3f, 8.2f, 2.7f, 1.3f, true), R(7.1f, 6.5f, 8.9f, 16),
           R(7.1f, 14.2f, 12, 16), R(10.2f, 12, 12, 16)}}},
        {"bell",
         {16,
          16,
          {E(8, 6.5f, 5, 5.5f), P({{3, 6.5f}, {13, 6.5f}, {15.5f, 13.5f}, {0.5f, 13.5f}}),
           C(8, 14.6f, 1.6f), R(6.8f, 0, 9.2f, 1.5f)}}},
        {"sailboat",
         {16,
          16,
          {P({{0, 12}, {16, 12}, {13, 16}, {3, 16}}), R(7.3f, 0, 8.7f, 12),
           P({{8.7f, 0.5f}, {8.7f, 11}, {15.5f, 11}}), P({{7.3f, 3}, {7.3f, 11}, {1.5f, 11}})}}},
        {"rocket",
         {12,
          16,
          {E(6, 5.5f, 3.4f, 5.5f), R(2.6f, 5.5f, 9.4f, 13), P({{2.8f, 8.5f}, {0, 15}, {2.8f, 13}}),
           P({{9.2f, 8.5f}, {12, 15}, {9.2f, 13}}), P({{3.8f, 13}, {8.2f, 13}, {6, 16}}),
           C(6, 7, 1.3f, true)}}},
        {"crescent moon", {14, 16, {C(8, 8, 7.8f), C(11.8f, 6.2f, 6.4f, true)}}},
        {"arrow", {16, 10, {R(0, 3.3f, 9, 6.7f), P({{8, 0}, {16, 5}, {8, 10}})}}},
        {"letter A",
         {14,
          16,
          {P({{4.8f, 0},
              {9.2f, 0},
              {14, 16},
              {10.2f, 16},
              {9.1f, 12.2f},
              {4.9f, 12.2f},
              {3.8f, 16},
              {0, 16}}),
           P({{7, 4.2f}, {8.5f, 9.2f}, {5.5f, 9.2f}}, true)}}},
        {"letter H", {14, 16, {R(0, 0, 4.2f, 16), R(9.8f, 0, 14, 16), R(4, 6, 10, 10)}}},
        {"letter Z",
         {14,
          16,
          {R(0, 0, 14, 3.6f), R(0, 12.4f, 14, 16),
           P({{9.6f, 3.6f}, {14, 3.6f}, {4.4f, 12.4f}, {0, 12.4f}})}}},
        {"letter T", {14, 16, {R(0, 0, 14, 4.2f), R(4.9f, 4, 9.1f, 16)}}},
        {"temple",
         {16,
          16,
          {P({{8, 0}, {16.2f, 5}, {-0.2f, 5}}), R(0, 5, 16, 6.6f), R(0.6f, 6.5f, 3.2f, 14),
           R(4.7f, 6.5f, 7.1f, 14), R(8.9f, 6.5f, 11.3f, 14), R(12.8f, 6.5f, 15.4f, 14),
           R(0, 14, 16, 16)}}},
        {"lighthouse",
         {10,
          16,
          {P({{1.5f, 16}, {8.5f, 16}, {7.2f, 4.5f}, {2.8f, 4.5f}}), R(2.2f, 2.2f, 7.8f, 4.6f),
           P({{5, 0}, {8.4f, 2.3f}, {1.6f, 2.3f}})}}},
        {"bridge", {16, 10, {R(0, 0, 16, 10), E(8, 10, 5.2f, 6.2f, true), R(0, 0, 16, 1.6f)}}},
        {"hourglass",
         {16,
          16,
          {R(0, 0, 16, 2), R(0, 14, 16, 16),
           P({{1, 2}, {15, 2}, {9.2f, 8}, {15, 14}, {1, 14}, {6.8f, 8}})}}},
        {"guitar",
         {10,
          16,
          {C(5, 11.6f, 4.3f), C(5, 6.9f, 3.2f), C(5, 9.6f, 1.4f, true), R(4.1f, 0.5f, 5.9f, 6),
           R(3.3f, 0, 6.7f, 2.2f)}}},
    };
    return all;
}

// Matches the exact name, case and spaces included, and returns null when there is none. With
// duplicate names the first entry wins.
const Outline* Find(const std::string& name) {
    for (const auto& [n, o] : All())
        if (n == name) return &o;
    return nullptr;
}

}  // namespace

// Counts cells equal to 1, whereas At accepts any non-zero value; the two agree because Rasterise
// writes only 0 and 1.
int OutlineMask::Count() const {
    return static_cast<int>(std::count(cells.begin(), cells.end(), 1));
}

const std::vector<std::string>& Outlines::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [n, o] : All()) out.push_back(n);
        return out;
    }();
    return names;
}

// The planner asks this before it looks at its rule-built shapes, so an outline named "ring" or
// "fan" would take their place.
bool Outlines::Has(const std::string& name) {
    return Find(name) != nullptr;
}

// Sets both sizes to 0 for an unknown name.
void Outlines::DesignSize(const std::string& name, float& width, float& height) {
    const Outline* o = Find(name);
    width = o ? o->width : 0;
    height = o ? o->height : 0;
}

// Each cell is decided by its centre point alone, so at small scales a thin part can fall between
// centres and vanish. A scale of zero or less gives an empty mask, like an unknown name.
OutlineMask Outlines::Rasterise(const std::string& name, float scale) {
    OutlineMask m;
    const Outline* o = Find(name);
    if (!o || scale <= 0) return m;
    // Rounds to whole cells but keeps at least one each way. The heart, 16 by 14, at scale 0.25
    // comes to 4 by 3.5 and becomes 4 by 4.
    m.cols = std::max(1, static_cast<int>(std::lround(o->width * scale)));
    m.rows = std::max(1, static_cast<int>(std::lround(o->height * scale)));
    m.cells.assign(static_cast<size_t>(m.cols) * m.rows, 0);
    // Steps come from the rounded counts, not from 1 / scale, so the grid spans the design box
    // exactly. For that heart sy is 3.5 and the last row samples y = 12.25; a step of 4 would
    // sample y = 14, at the very tip.
    const float sx = o->width / m.cols, sy = o->height / m.rows;
    for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.cols; ++c) {
            const Pt p{(c + 0.5f) * sx, (r + 0.5f) * sy};
            bool in = false;
            // The last primitive that holds the point decides, so the loop can't stop at the first
            // hit. In the house, (8, 13) is set by the wall and then cleared by the door.
            for (const Prim& prim : o->prims)
                if (prim.Contains(p)) in = !prim.cut;
            m.cells[r * m.cols + c] = in ? 1 : 0;
        }
    return m;
}

}  // namespace levels
