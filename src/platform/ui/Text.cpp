// Text layout, caching, drawing and the caret.
#include "platform/ui/Text.h"

#include <limits>

#include "platform/time/Time.h"

namespace engine::ui {

// Lays out the string through two caches, one wrapped to a width and one unwrapped, and draws from
// the result. Measuring, drawing, caret placement and hit testing all go through Layout or Cached,
// so they agree on line breaks. A cache is rebuilt when its key differs from the current fields,
// which means callers may set those fields freely without a dirty flag. The returned reference
// points into the cache, and a later call with changed inputs overwrites it.
const TextLayoutResult& Text::Cached(Key& key, TextLayoutResult& cache, float width) {
    const FontMetrics& metrics = FontMetrics::Current();
    const bool bold = fontStyle == FontStyle::Bold;
    if (key.width == width && key.bold == bold && key.size == fontSize &&
        key.spacing == lineSpacing && key.rich == richText && key.metrics == metrics.source() &&
        key.text == text)
        return cache;
    key = {text, bold, fontSize, width, lineSpacing, richText, metrics.source()};
    std::vector<TextSpan> spans;
    if (richText)
        spans = RichText::Parse(text);
    else
        spans.push_back({text, std::nullopt});
    cache = TextLayout::Build(spans, style(), width, lineSpacing, metrics);
    return cache;
}

const TextLayoutResult& Text::Layout(float width) {
    // Width 0 means no wrapping to Build. Keeping this result in its own cache lets preferredWidth
    // and a wrapped Layout alternate without evicting each other.
    if (horizontalOverflow == HorizontalWrapMode::Overflow)
        return Cached(m_UnwrappedKey, m_Unwrapped, 0);
    return Cached(m_Key, m_Layout, width);
}

float Text::preferredWidth() {
    return Cached(m_UnwrappedKey, m_Unwrapped, 0).width;
}

float Text::preferredHeight(float width) {
    return Layout(width).height();
}

bool Text::LayoutInput(int axis, float width, float& min, float& preferred) {
    min = 0;
    // The preferred width ignores the given width, but the height depends on it through wrapping,
    // so widths have to be settled first.
    preferred = axis == 0 ? preferredWidth() : preferredHeight(width);
    return true;
}

Vector2 Text::LineOrigin(const Rect& rect, const TextLayoutResult& layout, size_t line) const {
    // The anchor value counts through a three by three grid: 5 gives column 2 and row 1, so h is 1
    // (right) and v is 0.5 (middle).
    const int a = static_cast<int>(alignment);
    const float h = (a % 3) * 0.5f, v = (a / 3) * 0.5f;
    const float lineWidth = line < layout.lines.size() ? layout.lines[line].width : 0;
    const float x = rect.x + (rect.width - lineWidth) * h;
    const float lines = static_cast<float>(std::max<size_t>(layout.lines.size(), 1));
    // Three lines of 20 in a height of 100 leave 40 free; centred, the first line's top lies 20
    // below the rectangle's top.
    const float top = rect.y + rect.height - (rect.height - layout.lineHeight * lines) * v;
    return {x, top - layout.lineHeight * static_cast<float>(line)};
}

std::pair<Vector2, Vector2> Text::CaretLine(const Rect& rect, size_t index) {
    const TextLayoutResult& layout = Layout(rect.width);
    // The last line starting at or before the index wins, so at a wrap the caret shows at the
    // start of the new line. Offsets count bytes in layout.plain, not in the tagged source.
    size_t line = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i)
        if (layout.lines[i].begin <= index) line = i;
    float x = 0;
    if (line < layout.lines.size())
        x = TextLayout::CaretX(layout, layout.lines[line], index, style(), FontMetrics::Current());
    const Vector2 o = LineOrigin(rect, layout, line);
    return {{o.x + x, o.y - layout.lineHeight}, {o.x + x, o.y}};
}

size_t Text::IndexAt(const Rect& rect, Vector2 local) {
    const TextLayoutResult& layout = Layout(rect.width);
    if (layout.lines.empty()) return 0;
    // A point below the text falls through to the last line, and one above it matches the first.
    size_t line = layout.lines.size() - 1;
    for (size_t i = 0; i < layout.lines.size(); ++i)
        if (local.y >= LineOrigin(rect, layout, i).y - layout.lineHeight) {
            line = i;
            break;
        }
    const TextLine& l = layout.lines[line];
    float x = LineOrigin(rect, layout, line).x;
    const std::string_view plain(layout.plain);
    for (size_t i = l.begin; i < l.end;) {
        // DecodeUtf8 moves i on to the next character, so the start is kept for the return.
        const size_t at = i;
        const float advance = FontMetrics::Current().Advance(style(), DecodeUtf8(plain, i));
        // For a character 20 wide starting at 100, a point at 109 gives the index before it and
        // one at 111 moves past it.
        if (local.x < x + advance / 2) return at;
        x += advance;
    }
    return l.end;
}

void Text::Populate(const GraphicContext& ctx, UIDrawList& out) {
    const TextLayoutResult& layout = Layout(ctx.rect.width);
    const FontMetrics& metrics = FontMetrics::Current();
    const float ascent = metrics.Ascent(style());
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const Vector2 o = LineOrigin(ctx.rect, layout, li);
        // Only whole lines are drawn; the small tolerance keeps a line that fits exactly from
        // being lost to rounding.
        if (verticalOverflow == VerticalWrapMode::Truncate &&
            o.y - layout.lineHeight < ctx.rect.y - 0.01f)
            break;
        for (const TextRun& run : layout.lines[li].runs) {
            DrawText d;
            d.text = run.text;
            d.style = {fontSize * ctx.scale, fontStyle == FontStyle::Bold};
            d.origin = ctx.ToScreen({o.x + run.x, o.y});
            d.width = run.width * ctx.scale;
            d.lineHeight = layout.lineHeight * ctx.scale;
            d.ascent = ascent * ctx.scale;
            d.color = DrawColor(run.color ? *run.color : color, ctx.alpha);
            // A tagged run takes its transparency from the tag, the state tint and the canvas, not
            // from the text's own colour.
            if (run.color) d.color.a = run.color->a * stateTint.a * ctx.alpha;
            d.outline = outline;
            d.outlineColor = DrawColor(outlineColor, ctx.alpha);
            d.outlineDistance = outlineDistance * ctx.scale;
            if (d.color.a > 0) out.AddText(std::move(d), ctx.clip);
        }
    }
    // The caret blinks twice a second, on real time so that a paused game still shows it.
    if (caretIndex >= 0 && static_cast<int>(Time::unscaledTime() * 2.0f) % 2 == 0) {
        // This asks for the same width as the layout above, so the cache is hit and the reference
        // stays valid.
        const auto [lo, hi] = CaretLine(ctx.rect, static_cast<size_t>(caretIndex));
        const float w = caretWidth;
        DrawQuad q;
        q.pos = {ctx.ToScreen(lo), ctx.ToScreen(hi), ctx.ToScreen({hi.x + w, hi.y}),
                 ctx.ToScreen({lo.x + w, lo.y})};
        q.uv = {Vector2{0, 1}, Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}};
        q.color = DrawColor(caretColor, ctx.alpha);
        out.AddQuad(q, ctx.clip);
    }
}

}  // namespace engine::ui
