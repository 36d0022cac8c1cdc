// Breaking coloured text into lines that fit a width: at spaces where it can, inside a word
// that is longer than the line, and at every newline.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/FontMetrics.h"
#include "platform/ui/RichText.h"

namespace engine::ui {

struct TextRun {
    std::string text;
    std::optional<Color> color;
    float x = 0;  // from the start of the line
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    size_t begin = 0, end = 0;  // byte range in the plain text
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    std::string plain;  // the text without its tags
    float width = 0;    // of the widest line
    float lineHeight = 0;
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

class TextLayout {
public:
    // `maxWidth` <= 0 or infinite: no wrapping.
    static TextLayoutResult Build(const std::vector<TextSpan>& spans, TextStyle style,
                                  float maxWidth, float lineSpacing, const FontMetrics& metrics);
    // Distance from the start of the line to the caret at byte `index` of the plain text.
    static float CaretX(const TextLayoutResult& layout, const TextLine& line, size_t index,
                        TextStyle style, const FontMetrics& metrics);
};

}  // namespace engine::ui
