// The metrics registry, the renderer's metrics with cached advances, and UTF-8 decoding.
#include "platform/ui/FontMetrics.h"

#include <cstring>
#include <unordered_map>

namespace engine::ui {

namespace {

// Supplies text measurements through one replaceable FontMetrics, by default the renderer's.
// Single advances are cached per style and character, while whole strings go to the renderer in
// one call. DecodeUtf8 turns bytes into the code points that the base Width sums, and Advance
// encodes a code point back into bytes to have it measured.
const RendererFontMetrics kRendererMetrics;
const FontMetrics* s_Current = &kRendererMetrics;

struct AdvanceCache {
    const Renderer* renderer = nullptr;
    std::unordered_map<uint64_t, float> advances;
};
AdvanceCache s_Cache;

// The size's exact bits fill the upper half; the code point, shifted by one, leaves bit 0 for
// bold. A bold 'A' (0x41) gives 0x83 in the lower half. Any further style field that changes
// widths must be added here.
uint64_t Key(TextStyle style, char32_t cp) {
    uint32_t sizeBits;
    std::memcpy(&sizeBits, &style.size, sizeof sizeBits);
    return (static_cast<uint64_t>(sizeBits) << 32) ^ (static_cast<uint64_t>(cp) << 1) ^
           (style.bold ? 1u : 0u);
}

}  // namespace

const FontMetrics& FontMetrics::Current() {
    return *s_Current;
}
// Only the pointer is kept, so the metrics must outlive their use; null restores the renderer's,
// so s_Current is never null.
void FontMetrics::SetCurrent(const FontMetrics* metrics) {
    s_Current = metrics ? metrics : &kRendererMetrics;
}

float FontMetrics::Width(TextStyle style, std::string_view utf8) const {
    float w = 0;
    // The loop has no step of its own: DecodeUtf8 moves i on by at least one byte, even on bad
    // input.
    for (size_t i = 0; i < utf8.size();) w += Advance(style, DecodeUtf8(utf8, i));
    return w;
}

float RendererFontMetrics::Advance(TextStyle style, char32_t cp) const {
    Renderer& r = Renderer::Active();
    // Widths belong to the renderer that measured them, so a change of active renderer empties the
    // cache.
    if (s_Cache.renderer != &r) {
        s_Cache.renderer = &r;
        s_Cache.advances.clear();
    }
    const uint64_t key = Key(style, cp);
    if (auto it = s_Cache.advances.find(key); it != s_Cache.advances.end()) return it->second;
    char buf[4];
    size_t n = 0;
    if (cp < 0x80)
        buf[n++] = static_cast<char>(cp);
    else if (cp < 0x800) {
        // For example, U+00E9 becomes C3 A9.
        buf[n++] = static_cast<char>(0xC0 | (cp >> 6));
        buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        buf[n++] = static_cast<char>(0xE0 | (cp >> 12));
        buf[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        buf[n++] = static_cast<char>(0xF0 | (cp >> 18));
        buf[n++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        buf[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    }
    const float w = r.MeasureText(std::string_view(buf, n), style).x;
    s_Cache.advances.emplace(key, w);
    return w;
}

float RendererFontMetrics::LineHeight(TextStyle style) const {
    return Renderer::Active().Metrics(style).lineHeight;
}
float RendererFontMetrics::Ascent(TextStyle style) const {
    return Renderer::Active().Metrics(style).ascent;
}
float RendererFontMetrics::Width(TextStyle style, std::string_view utf8) const {
    return utf8.empty() ? 0.0f : Renderer::Active().MeasureText(utf8, style).x;
}

// Needs i < s.size(). Malformed input yields 0xFFFD and still advances i.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last byte needed is at i + extra: E2 82 alone needs index 2 of a two-byte string, so the
    // rest is dropped as one 0xFFFD.
    if (i + static_cast<size_t>(extra) >= s.size()) {  // cut off mid-character
        i = s.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Stops at the byte that broke the sequence, so it is decoded next: C3 41 gives
            // 0xFFFD, then 'A'.
            i += static_cast<size_t>(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace engine::ui
