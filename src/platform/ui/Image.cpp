// Image geometry: simple, nine-slice and filled quads.
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Builds an image's quads in its own space and turns them into screen quads. Populate has Generate
// choose between sliced, filled and plain geometry, then maps positions through the context and
// texture coordinates onto the sprite's part of its texture. Until that last step the coordinates
// are shares of the picture with y up, so the geometry code needn't know where the sprite sits in
// the texture. The override sprite, while valid, replaces the normal one for drawing and for
// sizing.
const Rect kUnit{0, 0, 1, 1};

Vector2 UvAt(const Rect& r, const Rect& uv, Vector2 p) {
    // A rectangle with no width or height reads as share 0 instead of dividing by zero.
    const float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
    const float v = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

Image::LocalQuad Box(float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                     float v1) {
    return {{Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}},
            {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}}};
}

Image::LocalQuad BoxUv(const Rect& part, const Rect& r, const Rect& uv) {
    // The coordinates follow the part's place in the full rectangle, so a partly filled bar shows
    // a cut picture, not a squeezed one.
    const Vector2 a = UvAt(r, uv, part.min()), b = UvAt(r, uv, part.max());
    return Box(part.x, part.y, part.x + part.width, part.y + part.height, a.x, a.y, b.x, b.y);
}

}  // namespace

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Sprite& s = activeSprite();
    if (!rt || !s.valid()) return;
    const float k = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    // The anchors are brought together first, so that sizeDelta is the whole size and not an
    // addition to a stretched one.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->set_sizeDelta(Vector2{s.pixelWidth(), s.pixelHeight()} * (1.0f / k));
}

Rect Image::AspectRect(const Rect& r, Vector2 pivot) const {
    const Sprite& s = activeSprite();
    if (!preserveAspect || !s.valid() || s.pixelWidth() <= 0 || s.pixelHeight() <= 0 ||
        r.width <= 0 || r.height <= 0)
        return r;
    const float spriteAspect = s.pixelWidth() / s.pixelHeight();
    Rect out = r;
    // The rectangle is wider than the picture, so the width gives way: a square sprite in 200 by
    // 100 becomes 100 by 100. The spare 100 is split by the pivot, 50 to each side at 0.5, which
    // keeps the pivot point in place.
    if (r.width / r.height > spriteAspect) {
        out.width = r.height * spriteAspect;
        out.x += (r.width - out.width) * pivot.x;
    } else {
        out.height = r.width / spriteAspect;
        out.y += (r.height - out.height) * pivot.y;
    }
    return out;
}

void Image::Generate(const Rect& rect, Vector2 pivot, std::vector<LocalQuad>& out) const {
    const Sprite& s = activeSprite();
    const SpriteBorder& bd = s.border;
    // A sliced image without borders falls through and is drawn as one quad. Sliced images also
    // skip the aspect fitting below.
    if (type == Type::Sliced && s.valid() &&
        (bd.left > 0 || bd.bottom > 0 || bd.right > 0 || bd.top > 0)) {
        GenerateSliced(rect, out);
        return;
    }
    const Rect r = AspectRect(rect, pivot);
    if (type == Type::Filled) {
        GenerateFilled(r, out);
        return;
    }
    out.push_back(BoxUv(r, r, kUnit));
}

void Image::GenerateSliced(const Rect& r, std::vector<LocalQuad>& out) const {
    const Sprite& s = activeSprite();
    const float k = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    float l = s.border.left / k, b = s.border.bottom / k, rr = s.border.right / k,
          t = s.border.top / k;
    // A rectangle smaller than its borders shrinks them in proportion.
    if (l + rr > r.width && l + rr > 0) {
        // Borders of 20 and 40 in a width of 30 are scaled by 0.5 to 10 and 20, so the inner edges
        // meet instead of crossing.
        const float f = r.width / (l + rr);
        l *= f;
        rr *= f;
    }
    if (b + t > r.height && b + t > 0) {
        const float f = r.height / (b + t);
        b *= f;
        t *= f;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
    const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    const float sw = s.pixelWidth() > 0 ? s.pixelWidth() : 1,
                sh = s.pixelHeight() > 0 ? s.pixelHeight() : 1;
    // Texture cuts use the unscaled borders: a left border of 16 on a 64 pixel sprite cuts at 0.25
    // however narrow it is drawn.
    const float us[4] = {0, s.border.left / sw, 1 - s.border.right / sw, 1};
    const float vs[4] = {0, s.border.bottom / sh, 1 - s.border.top / sh, 1};
    for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi) {
            if (xi == 1 && yi == 1 && !fillCenter) continue;
            // Drops empty strips, such as the side of a missing border or the middle of a fully
            // shrunk image.
            if (xs[xi + 1] - xs[xi] <= 0 || ys[yi + 1] - ys[yi] <= 0) continue;
            out.push_back(Box(xs[xi], ys[yi], xs[xi + 1], ys[yi + 1], us[xi], vs[yi], us[xi + 1],
                              vs[yi + 1]));
        }
}

void Image::GenerateFilled(const Rect& r, std::vector<LocalQuad>& out) const {
    const float fill = Mathf::Clamp01(fillAmount);
    if (fill <= 0) return;
    const Rect uv = kUnit;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect part = r;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * fill;
            // Filling from the right moves the part so that its right edge stays put: width 100 at
            // 0.3 starts at 70.
            if (fillOrigin == Right) part.x = r.x + r.width - part.width;
        } else {
            part.height = r.height * fill;
            if (fillOrigin == Top) part.y = r.y + r.height - part.height;
        }
        out.push_back(BoxUv(part, r, uv));
        return;
    }
    // A full turn would start and stop at the same edge point, so one quad is used instead.
    if (fill >= 1) {
        out.push_back(BoxUv(r, r, uv));
        return;
    }
    // The filled sector: the centre, the edge point where the sweep starts, the corners it
    // passes, and the edge point where it stops; drawn as a fan of triangles.
    const Vector2 c = r.center();
    const float hw = r.width / 2, hh = r.height / 2;
    if (hw <= 0 || hh <= 0) return;
    // Start angles in degrees, counter-clockwise from the right, indexed by Origin360: bottom,
    // right, top, left.
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStart[std::clamp(fillOrigin, 0, 3)];
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = 360.0f * fill;
    auto edgePoint = [&](float deg) {
        const float a = deg * Mathf::Deg2Rad;
        const float dx = std::cos(a), dy = std::sin(a);
        const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
        const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
        // The ray from the centre leaves the box at whichever side it meets first. The huge value
        // rules out a side the ray runs parallel to.
        const float t = std::min(tx, ty);
        return Vector2{c.x + dx * t, c.y + dy * t};
    };
    struct Pt {
        float at;
        Vector2 p;
    };
    // Room for the start, up to four corners and the stop.
    Pt pts[6];
    int n = 0;
    pts[n++] = {0, edgePoint(start)};
    Pt corners[4];
    int nc = 0;
    const Vector2 cornerPos[4] = {{hw, hh}, {-hw, hh}, {-hw, -hh}, {hw, -hh}};
    for (const Vector2& k : cornerPos) {
        const float deg = std::atan2(k.y, k.x) * Mathf::Rad2Deg;
        // Distance along the sweep, from 0 up to 360. In a square filled clockwise from the
        // bottom, the lower left corner at -135 degrees is at 45 and the upper left at 135, so a
        // half fill (sweep 180) passes both and neither right corner.
        const float at = Mathf::Repeat((deg - start) * dir, 360.0f);
        if (at > 0 && at < sweep) corners[nc++] = {at, c + k};
    }
    for (int i = 1; i < nc; ++i)  // at most four: insertion order by sweep distance
        for (int j = i; j > 0 && corners[j].at < corners[j - 1].at; --j)
            std::swap(corners[j], corners[j - 1]);
    for (int i = 0; i < nc; ++i) pts[n++] = corners[i];
    pts[n++] = {sweep, edgePoint(start + dir * sweep)};
    for (int i = 0; i + 1 < n; ++i) {
        const Vector2 a = pts[i].p, b = pts[i + 1].p;
        // The last point is repeated, so the quad collapses to a triangle.
        out.push_back(
            {{c, a, b, b}, {UvAt(r, uv, c), UvAt(r, uv, a), UvAt(r, uv, b), UvAt(r, uv, b)}});
    }
}

void Image::Populate(const GraphicContext& ctx, UIDrawList& out) {
    m_Scratch.clear();
    Generate(ctx.rect, ctx.pivot, m_Scratch);
    const Sprite& s = activeSprite();
    const Color col = DrawColor(color, ctx.alpha);
    if (col.a <= 0) return;
    const Rect& uv = s.uv;  // v runs down from the picture's top row
    for (const LocalQuad& q : m_Scratch) {
        DrawQuad d;
        for (size_t i = 0; i < 4; ++i) {
            d.pos[i] = ctx.ToScreen(q.pos[i]);
            // Flips v, because the shares run up while the sprite's v runs down: share 1, the top,
            // lands on uv.y.
            d.uv[i] = {uv.x + q.uv[i].x * uv.width, uv.y + (1 - q.uv[i].y) * uv.height};
        }
        d.color = col;
        d.texture = s.texture;
        out.AddQuad(d, ctx.clip);
    }
}

bool Image::LayoutInput(int axis, float, float& min, float& preferred) {
    const Sprite& s = activeSprite();
    min = 0;
    if (!s.valid()) {
        preferred = 0;
        return true;
    }
    const float k = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    if (type == Type::Sliced)
        preferred =
            (axis == 0 ? s.border.left + s.border.right : s.border.bottom + s.border.top) / k;
    else
        preferred = (axis == 0 ? s.pixelWidth() : s.pixelHeight()) / k;
    return true;
}

}  // namespace engine::ui
