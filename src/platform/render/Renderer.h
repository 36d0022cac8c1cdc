// The one interface the scene is drawn through, by the world pass (tiles, sprites) and the UI
// pass alike. Every position is in reference-screen points: 1080x1920, origin at the bottom
// left, y up, the same space as Input and Screen; a backend maps that onto its pixels
// (letterboxed in a window). Backends: SDL (window or software) and the null renderer.
//
// A frame: BeginFrame, any number of draws, optionally ReadPixels, EndFrame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Texture2D.h"

namespace engine {

using TextureHandle = uint32_t;
inline constexpr TextureHandle kNoTexture = 0;

// Opaque skips blending (faster on software rasterisers) for pictures without transparency.
enum class BlendMode : uint8_t { Alpha, Additive, Opaque };

// A textured quadrilateral. Corners go round the quad (any convex order works; FromRect uses
// bottom-left, bottom-right, top-right, top-left), each with its texture coordinate (0..1,
// v = 0 at the top row of the picture). The texture's colour is multiplied by `tint`; with
// no texture the quad is filled with `tint`.
struct Quad {
    std::array<Vector2, 4> corners{};
    std::array<Vector2, 4> uvs{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    Color tint = Color::white();
    TextureHandle texture = kNoTexture;
    BlendMode blend = BlendMode::Alpha;

    // An upright rectangle; `uv` is the part of the texture shown, as in Sprite.
    static Quad FromRect(Rect r, TextureHandle texture, Color tint, Rect uv = {0, 0, 1, 1}) {
        Quad q;
        q.corners = {{{r.x, r.y},
                      {r.x + r.width, r.y},
                      {r.x + r.width, r.y + r.height},
                      {r.x, r.y + r.height}}};
        const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
        q.uvs = {{{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}}};
        q.tint = tint;
        q.texture = texture;
        return q;
    }

    // Whether a point lies inside the (convex) quad, in either winding; edges count as inside.
    bool Contains(Vector2 p) const {
        int sign = 0;
        for (int i = 0; i < 4; ++i) {
            const Vector2 a = corners[i], b = corners[(i + 1) % 4];
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            if (cross > -1e-6f && cross < 1e-6f) continue;
            const int s = cross > 0 ? 1 : -1;
            if (sign && s != sign) return false;
            sign = s;
        }
        return true;
    }
};

struct TextStyle {
    float size = 48.0f;  // pixel height of the font, in reference points
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

struct FontMetrics {
    float ascent = 0;      // baseline below the top of a line
    float descent = 0;     // below the baseline (positive)
    float lineHeight = 0;  // baseline to baseline
};

// One line of text rendered once: white glyphs whose alpha is their coverage (tint a quad
// with it to colour the text). `size` is the line's box in reference points, its baseline
// `ascent` below the top. The renderer owns the texture and may drop it when unused for a
// while: ask again every frame instead of keeping the handle.
struct TextImage {
    TextureHandle texture = kNoTexture;
    Vector2 size;
    float ascent = 0;
};

struct RenderStats {
    int quads = 0;
    int drawCalls = 0;     // batches sent to the device (SDL backend)
    int textures = 0;      // live textures, text included
    int textUploads = 0;   // text lines rendered anew this frame (cache misses)
    float redrawn = 1.0f;  // share of the output drawn anew (a window draws only what changed)
    // How far the last frame drawn moved from the one drawn before it, in output pixels: the
    // largest shift of a corner, where a corner's colour counts a pixel for every 8 levels it
    // changed; 0 for a frame not drawn, infinity for one that differs in more than that (other
    // pictures, clips or quads) or where the renderer does not keep frames to compare.
    float moved = std::numeric_limits<float>::infinity();
};

class Renderer {
public:
    virtual ~Renderer();

    // The renderer the game draws and measures text through (the window's, or a null
    // renderer when there is none). Never null.
    static Renderer& Active();
    static void SetActive(Renderer* renderer);  // null: back to the built-in null renderer

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;
    // The frame drawn so far, at the output's pixel size (call before EndFrame).
    virtual bool ReadPixels(PixelBuffer& out) = 0;
    // The output in pixels and the part of it the reference screen occupies.
    virtual Vector2 outputSize() const = 0;
    virtual Rect viewport() const = 0;

    virtual TextureHandle CreateTexture(const PixelBuffer& pixels, bool smooth = true) = 0;
    virtual void UpdateTexture(TextureHandle texture, const PixelBuffer& pixels) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    // The handle of a game picture, uploaded on first use (and again after SetPixels).
    TextureHandle Resolve(const std::shared_ptr<const Texture2D>& texture);

    virtual void DrawQuad(const Quad& quad) = 0;
    void FillRect(Rect r, Color c) { DrawQuad(Quad::FromRect(r, kNoTexture, c)); }
    void DrawTexture(Rect r, TextureHandle t, Color tint = Color::white(), Rect uv = {0, 0, 1, 1}) {
        DrawQuad(Quad::FromRect(r, t, tint, uv));
    }

    // Clipping nests: each pushed rectangle is intersected with the one in force.
    void PushClip(Rect r);
    void PopClip();
    bool clipping() const { return !m_Clips.empty(); }

    virtual TextImage Text(std::string_view utf8, TextStyle style) = 0;
    virtual Vector2 MeasureText(std::string_view utf8, TextStyle style) = 0;
    virtual FontMetrics Metrics(TextStyle style) = 0;

    const RenderStats& stats() const { return m_Stats; }

protected:
    // The clip in force changed (null: none).
    virtual void ApplyClip(const Rect* r) = 0;
    RenderStats m_Stats;

private:
    struct Upload {
        std::weak_ptr<const Texture2D> source;
        TextureHandle handle = kNoTexture;
        uint32_t version = 0;
    };
    void PruneUploads();
    std::unordered_map<uint64_t, Upload> m_Uploads;
    std::vector<Rect> m_Clips;
    size_t m_ResolvesSincePrune = 0;
};

}  // namespace engine
