// A text on a canvas: font, size, alignment, colour, an optional outline, wrapping inside its
// rectangle and rich-text colour tags. An input field shows its caret through it.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextLayout.h"

namespace engine::ui {

class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    enum class FontStyle { Normal, Bold };

    std::string text;
    FontStyle fontStyle = FontStyle::Normal;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1.0f;
    bool outline = false;
    Color outlineColor = Color::black();
    Vector2 outlineDistance{2, -2};

    // Byte index in the text where a caret is drawn; negative for none.
    int caretIndex = -1;
    Color caretColor = Color::black();
    float caretWidth = 3;

    // Laid out for a width (wrapping only when it wraps); cached until something changes.
    const TextLayoutResult& Layout(float width);
    float preferredWidth();
    float preferredHeight(float width);
    // Where the caret for byte `index` sits, in the text's own space: its bottom and top ends.
    std::pair<Vector2, Vector2> CaretLine(const Rect& rect, size_t index);
    // The byte index of the character boundary nearest a point in the text's own space.
    size_t IndexAt(const Rect& rect, Vector2 local);

    void Populate(const GraphicContext& ctx, UIDrawList& out) override;
    bool LayoutInput(int axis, float width, float& min, float& preferred) override;

private:
    TextStyle style() const { return {fontSize, fontStyle == FontStyle::Bold}; }
    Vector2 LineOrigin(const Rect& rect, const TextLayoutResult& layout, size_t line) const;

    struct Key {
        std::string text;
        bool bold = false;
        float size = -1, width = -2, spacing = -1;
        bool rich = false;
        const void* metrics = nullptr;
        bool operator==(const Key&) const = default;
    };
    const TextLayoutResult& Cached(Key& key, TextLayoutResult& cache, float width);
    Key m_Key, m_UnwrappedKey;
    TextLayoutResult m_Layout, m_Unwrapped;
};

}  // namespace engine::ui
