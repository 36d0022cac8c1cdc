// How wide glyphs are and how tall lines are, for text layout and wrapping. By default they
// come from the active renderer (real font metrics in a window, the null renderer's fixed
// advance headless and in tests, so layout there is deterministic); tests may install others.
#pragma once

#include <string_view>

#include "platform/render/Renderer.h"

namespace engine::ui {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(TextStyle style, char32_t codepoint) const = 0;
    virtual float LineHeight(TextStyle style) const = 0;
    virtual float Ascent(TextStyle style) const = 0;
    // Advance of a whole UTF-8 string; a backend with kerning overrides it.
    virtual float Width(TextStyle style, std::string_view utf8) const;
    // Changes whenever the metrics may have changed (another renderer became active), so
    // that cached layouts are redone.
    virtual const void* source() const { return this; }

    // The metrics in use.
    static const FontMetrics& Current();
    // Installs `metrics` (not owned; null puts the renderer's back).
    static void SetCurrent(const FontMetrics* metrics);
};

// The active renderer's metrics, with glyph advances cached per size.
class RendererFontMetrics final : public FontMetrics {
public:
    float Advance(TextStyle style, char32_t codepoint) const override;
    float LineHeight(TextStyle style) const override;
    float Ascent(TextStyle style) const override;
    float Width(TextStyle style, std::string_view utf8) const override;
    const void* source() const override { return &Renderer::Active(); }
};

// Decodes one code point from `s` at `i` and moves `i` past it; bad bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view s, size_t& i);

}  // namespace engine::ui
