// Four bars around the focused button's rectangle, with a darker frame outside for contrast.
#include "platform/ui/FocusRing.h"

#include "platform/ui/KeyboardFocus.h"

namespace engine::ui {

namespace {

// Draws the focus mark as two nested frames of four plain quads each, sized from the focused
// button's rectangle; clip -1 is the value an Entry starts with, not an index into clips().
void Bar(UIDrawList& out, float x0, float y0, float x1, float y1, Color c, int32_t clip) {
    DrawQuad q;
    q.pos = {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
    q.uv = {Vector2{0, 1}, Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}};
    q.color = c;
    out.AddQuad(q, clip);
}

// The bars lie outside r. The horizontal ones span the corners and the side ones stop at y0 and
// y1, so translucent bars never overlap and blend twice.
void Frame(UIDrawList& out, Rect r, float t, Color c) {
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    Bar(out, x0 - t, y1, x1 + t, y1 + t, c, -1);
    Bar(out, x0 - t, y0 - t, x1 + t, y0, c, -1);
    Bar(out, x0 - t, y0, x0, y1, c, -1);
    Bar(out, x1, y0, x1 + t, y1, c, -1);
}

}  // namespace

void FocusRing::Populate(const GraphicContext& ctx, UIDrawList& out) {
    Rect r;
    if (!KeyboardFocus::ringVisible() || !KeyboardFocus::FocusedRect(r)) return;
    // With the defaults, a left edge at 0 puts the bright bar at -18 to -10 and the shadow at -22
    // to -18.
    r = {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
    Frame(out,
          {r.x - thickness, r.y - thickness, r.width + 2 * thickness, r.height + 2 * thickness},
          thickness * 0.5f, DrawColor(shadow, ctx.alpha));
    Frame(out, r, thickness, DrawColor(color, ctx.alpha));
}

}  // namespace engine::ui
