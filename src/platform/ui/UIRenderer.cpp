// The UI's pass over the renderer.
#include "platform/ui/UIRenderer.h"

#include "platform/ui/CanvasUpdater.h"

namespace engine::ui {

namespace {

void DrawTextImage(Renderer& r, const DrawText& t, Vector2 offset, Color tint) {
    const TextImage img = r.Text(t.text, t.style);
    if (img.texture == kNoTexture) return;
    // The line box's top sits at the run's origin; the renderer aligns baselines by ascent.
    const float top = t.origin.y + offset.y - (t.ascent - img.ascent);
    // With the origin at y 500, a run ascent of 40 and an image ascent of 36, top is 496 and both
    // baselines fall at 460. The height is subtracted because the rectangle starts at its lower
    // edge.
    r.DrawTexture({t.origin.x + offset.x, top - img.size.y, img.size.x, img.size.y}, img.texture,
                  tint);
}

}  // namespace

void UIRenderer::Draw(const UIDrawList& list, Renderer& renderer) {
    int32_t clip = -1;
    for (const DrawCommand& c : list.commands) {
        // At most one clip is pushed at a time, and it changes only when the index does, so
        // neighbouring commands under one mask share a single push.
        if (c.clip != clip) {
            if (clip >= 0) renderer.PopClip();
            clip = c.clip;
            if (clip >= 0) renderer.PushClip(list.clips[static_cast<size_t>(clip)]);
        }
        if (c.kind == DrawCommand::Kind::Quad) {
            const DrawQuad& d = list.quads[c.index];
            Quad q;
            q.corners = d.pos;
            q.uvs = d.uv;
            q.tint = d.color;
            q.texture = d.texture ? renderer.Resolve(d.texture) : kNoTexture;
            renderer.DrawQuad(q);
            continue;
        }
        const DrawText& t = list.texts[c.index];
        if (t.outline && t.outlineColor.a > 0) {
            const Vector2 o = t.outlineDistance;
            // Four copies go to the diagonal corners, (2, -2) giving every sign pairing of 2, and
            // are drawn first so that the text covers them.
            for (const Vector2 k :
                 {Vector2{o.x, o.y}, Vector2{-o.x, o.y}, Vector2{o.x, -o.y}, Vector2{-o.x, -o.y}})
                DrawTextImage(renderer, t, k, t.outlineColor);
        }
        DrawTextImage(renderer, t, {}, t.color);
    }
    // The last command may leave its clip pushed; popping it keeps later drawing unclipped.
    if (clip >= 0) renderer.PopClip();
}

void UIRenderer::DrawCanvases(Renderer& renderer, bool laidOut) {
    static UIDrawList list;  // kept: its buffers are reused frame after frame
    list.Clear();
    CanvasUpdater::BuildDrawList(list, laidOut);
    Draw(list, renderer);
}

}  // namespace engine::ui
