// How wide glyphs are and how tall lines are, for text layout and wrapping. The built-in
// approximation is deterministic, so layout is identical headless and in tests; the renderer
// installs real font metrics when it loads its fonts.
#pragma once

#include <string_view>

namespace engine::ui {

// Which font a text uses; 0 is the game's default font. The renderer maps ids to font files.
using FontId = int;

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(FontId font, float size, char32_t codepoint) const = 0;
    virtual float LineHeight(FontId font, float size) const = 0;
    virtual float Ascent(FontId font, float size) const = 0;
    // Advance of a whole UTF-8 string; a backend with kerning overrides it.
    virtual float Width(FontId font, float size, std::string_view utf8) const;

    // The metrics in use; the approximation unless something else was installed.
    static const FontMetrics& Current();
    // Installs `metrics` (not owned; null puts the approximation back).
    static void SetCurrent(const FontMetrics* metrics);
};

// Advances by character class (narrow, wide, capitals, digits, the rest) as fractions of the
// font size, and lines of 1.2 font sizes.
class ApproxFontMetrics final : public FontMetrics {
public:
    float Advance(FontId font, float size, char32_t codepoint) const override;
    float LineHeight(FontId, float size) const override { return size * 1.2f; }
    float Ascent(FontId, float size) const override { return size * 0.95f; }
};

// Decodes one code point from `s` at `i` and moves `i` past it; bad bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view s, size_t& i);

}  // namespace engine::ui
