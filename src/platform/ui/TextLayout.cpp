// Greedy line breaking over measured code points.
#include "platform/ui/TextLayout.h"

#include <cmath>

namespace engine::ui {

namespace {

// Breaks coloured spans into lines that fit a width. Build first joins the spans into one plain
// string and measures each code point as a glyph, then walks the glyphs and emits a line at each
// newline or overflow. Lines store byte ranges into the plain string, which CaretX uses to measure
// up to an index.
struct Glyph {
    size_t begin, end;  // bytes in the plain text
    int span;
    float advance;
    bool space, newline;
};

}  // namespace

TextLayoutResult TextLayout::Build(const std::vector<TextSpan>& spans, TextStyle style,
                                   float maxWidth, float lineSpacing, const FontMetrics& metrics) {
    TextLayoutResult out;
    out.lineHeight = metrics.LineHeight(style) * lineSpacing;
    std::vector<Glyph> glyphs;
    for (size_t s = 0; s < spans.size(); ++s) {
        const std::string& t = spans[s].text;
        // Glyph offsets count from the start of the joined string, not of their own span.
        const size_t base = out.plain.size();
        out.plain += t;
        for (size_t i = 0; i < t.size();) {
            const size_t b = i;
            const char32_t cp = DecodeUtf8(t, i);
            const bool nl = cp == '\n';
            glyphs.push_back({base + b, base + i, static_cast<int>(s),
                              nl ? 0.0f : metrics.Advance(style, cp), cp == ' ', nl});
        }
    }
    const bool wrap = maxWidth > 0 && std::isfinite(maxWidth);

    auto emit = [&](size_t from, size_t to, size_t byteBegin, size_t byteEnd) {
        TextLine line;
        line.begin = byteBegin;
        line.end = byteEnd;
        // Trailing spaces take no room at the end of a line.
        size_t last = to;
        while (last > from && glyphs[last - 1].space) --last;
        float x = 0;
        for (size_t g = from; g < last; ++g) {
            const Glyph& gl = glyphs[g];
            if (gl.newline) continue;
            // A run continues across spans of equal colour; a new colour starts one at the current
            // x.
            if (line.runs.empty() ||
                line.runs.back().color != spans[static_cast<size_t>(gl.span)].color) {
                line.runs.push_back({{}, spans[static_cast<size_t>(gl.span)].color, x, 0});
            }
            TextRun& run = line.runs.back();
            run.text.append(out.plain, gl.begin, gl.end - gl.begin);
            run.width += gl.advance;
            x += gl.advance;
        }
        line.width = x;
        if (x > out.width) out.width = x;
        out.lines.push_back(std::move(line));
    };

    size_t lineStart = 0;
    size_t lineByte = 0;
    float x = 0;
    size_t breakAfter = SIZE_MAX;  // index just past the last space on this line
    for (size_t g = 0; g < glyphs.size(); ++g) {
        const Glyph& gl = glyphs[g];
        if (gl.newline) {
            // The newline byte belongs to neither line's range.
            emit(lineStart, g, lineByte, gl.begin);
            lineStart = g + 1;
            lineByte = gl.end;
            x = 0;
            breakAfter = SIZE_MAX;
            continue;
        }
        // Spaces never force a break, and a line holds at least one glyph, so a character wider
        // than the limit still makes progress.
        if (wrap && !gl.space && x + gl.advance > maxWidth && g > lineStart) {
            // With advances of 10 and a limit of 50, "abc defg" overflows at "e": the cut falls
            // after the space, "d" moves down, and x restarts at 10. A word without a space before
            // it is cut where it overflows.
            size_t cut = breakAfter != SIZE_MAX ? breakAfter : g;
            emit(lineStart, cut, lineByte, glyphs[cut].begin);
            lineStart = cut;
            lineByte = glyphs[cut].begin;
            x = 0;
            for (size_t k = cut; k < g; ++k) x += glyphs[k].advance;
            breakAfter = SIZE_MAX;
        }
        x += gl.advance;
        if (gl.space) breakAfter = g + 1;
    }
    // Runs unconditionally, so empty text still gives one empty line and a final newline gives an
    // empty last line.
    emit(lineStart, glyphs.size(), lineByte, out.plain.size());
    return out;
}

float TextLayout::CaretX(const TextLayoutResult& layout, const TextLine& line, size_t index,
                         TextStyle style, const FontMetrics& metrics) {
    if (index <= line.begin) return 0;
    // An index past the line stops at its end.
    const size_t end = index < line.end ? index : line.end;
    return metrics.Width(style,
                         std::string_view(layout.plain).substr(line.begin, end - line.begin));
}

}  // namespace engine::ui
