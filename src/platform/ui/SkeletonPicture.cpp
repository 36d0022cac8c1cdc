// A skeleton's shapes as canvas quads.
#include "platform/ui/SkeletonPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/SkeletonComponent.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Texture2D.h"

namespace engine::ui {

// Turns each visible skeleton shape into one rotated quad in the UI draw list. Rectangles go out
// without a texture, while ellipses stretch a shared white disc, built on first use and kept for
// the life of the program. Tint and transparency come from the quad's colour, so a single disc
// serves every ellipse.
std::shared_ptr<const Texture2D> SkeletonPicture::Disc() {
    static const std::shared_ptr<const Texture2D> kDisc = [] {
        constexpr int kSize = 128;
        PixelBuffer px(kSize, kSize);
        const float r = kSize * 0.5f;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Distances run from pixel centres: in row 64 the leftmost pixel lies about 63.5
                // from the middle of a radius of 64, giving an alpha near one half.
                const float dx = x + 0.5f - r, dy = y + 0.5f - r;
                // One pixel of soft edge keeps the outline smooth at any size.
                const float a = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                uint8_t* p = px.At(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
            }
        return std::make_shared<const Texture2D>(std::move(px), "skeleton_disc", true);
    }();
    return kDisc;
}

void SkeletonPicture::Populate(const GraphicContext& ctx, UIDrawList& out) {
    auto* skeleton = gameObject()->GetComponent<SkeletonComponent>();
    if (!skeleton || !skeleton->valid()) return;
    for (const SkeletonShape& s : skeleton->shapes()) {
        if (s.color.a <= 0.0f) continue;
        const float rad = s.rotation * Mathf::Deg2Rad;
        // Half the width and half the height as rotated vectors; a 20 by 10 shape at no rotation
        // gives (10, 0) and (0, 5).
        const Vector2 ax{std::cos(rad) * s.size.x * 0.5f, std::sin(rad) * s.size.x * 0.5f};
        const Vector2 ay{-std::sin(rad) * s.size.y * 0.5f, std::cos(rad) * s.size.y * 0.5f};
        const Vector2 c{s.center.x, s.center.y};
        DrawQuad q;
        // Corners run bottom left, top left, top right, bottom right, and the texture coordinates
        // below must keep that order.
        q.pos = {ctx.ToScreen(c - ax - ay), ctx.ToScreen(c - ax + ay), ctx.ToScreen(c + ax + ay),
                 ctx.ToScreen(c + ax - ay)};
        q.uv = {Vector2{0, 1}, Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}};
        q.color = DrawColor(s.color * color, ctx.alpha);
        if (s.kind == SkeletonShapeKind::Ellipse) q.texture = Disc();
        out.AddQuad(q, ctx.clip);
    }
}

}  // namespace engine::ui
