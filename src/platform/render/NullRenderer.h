// The renderer with no output: it keeps the quads of the current frame (so tests can check
// what was drawn where), hands out texture handles and measures text with a fixed advance.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    // Text advance per character, as a share of the font size.
    static constexpr float kAdvance = 0.55f;

    void BeginFrame(Color clear) override;
    void EndFrame() override {}
    bool ReadPixels(PixelBuffer& out) override;
    Vector2 outputSize() const override;
    Rect viewport() const override;

    TextureHandle CreateTexture(const PixelBuffer& pixels, bool smooth = true) override;
    void UpdateTexture(TextureHandle texture, const PixelBuffer& pixels) override;
    void DestroyTexture(TextureHandle texture) override;

    void DrawQuad(const Quad& quad) override;

    TextImage Text(std::string_view utf8, TextStyle style) override;
    Vector2 MeasureText(std::string_view utf8, TextStyle style) override;
    FontMetrics Metrics(TextStyle style) override;

    // What this frame drew, in order, each with the clip in force when it was drawn.
    struct Drawn {
        Quad quad;
        std::optional<Rect> clip;
    };
    const std::vector<Drawn>& drawn() const { return m_Drawn; }
    Color clearColor() const { return m_Clear; }
    bool HasTexture(TextureHandle t) const { return m_Textures.count(t) != 0; }
    Vector2 TextureSize(TextureHandle t) const;

protected:
    void ApplyClip(const Rect* r) override;

private:
    std::vector<Drawn> m_Drawn;
    std::optional<Rect> m_Clip;
    Color m_Clear;
    std::unordered_map<TextureHandle, Vector2> m_Textures;
    std::unordered_map<std::string, TextureHandle> m_TextCache;
    TextureHandle m_Next = kNoTexture;
};

}  // namespace engine
