// The metrics registry, the built-in approximation and UTF-8 decoding.
#include "platform/ui/FontMetrics.h"

namespace engine::ui {

namespace {
const ApproxFontMetrics kApprox;
const FontMetrics* s_Current = &kApprox;
}  // namespace

const FontMetrics& FontMetrics::Current() { return *s_Current; }
void FontMetrics::SetCurrent(const FontMetrics* metrics) { s_Current = metrics ? metrics : &kApprox; }

float FontMetrics::Width(FontId font, float size, std::string_view utf8) const {
    float w = 0;
    for (size_t i = 0; i < utf8.size();) w += Advance(font, size, DecodeUtf8(utf8, i));
    return w;
}

float ApproxFontMetrics::Advance(FontId, float size, char32_t c) const {
    float em = 0.55f;
    if (c == ' ') em = 0.3f;
    else if (c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == '\'' || c == '!' || c == '|' || c == ':')
        em = 0.28f;
    else if (c == 'm' || c == 'w' || c == 'M' || c == 'W') em = 0.85f;
    else if (c >= 'A' && c <= 'Z') em = 0.68f;
    else if (c >= '0' && c <= '9') em = 0.58f;
    else if (c >= 0x2E80) em = 1.0f;  // CJK and other full-width scripts
    return em * size;
}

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
    if (i + static_cast<size_t>(extra) >= s.size()) {  // cut off mid-character
        i = s.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            i += static_cast<size_t>(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace engine::ui
