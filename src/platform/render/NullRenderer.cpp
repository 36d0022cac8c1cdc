// The null renderer: records quads, counts textures, measures text by character count.
#include "platform/render/NullRenderer.h"

#include <string>

#include "platform/input/Screen.h"

namespace engine {

namespace {
// UTF-8 code points, so that measured widths do not depend on the encoding of a text.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so "é" (C3 A9) counts as one.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

void NullRenderer::BeginFrame(Color clear) {
    m_Drawn.clear();
    m_Clear = clear;
    // Only the per-frame counts restart; textures live on between frames, and so does their count.
    m_Stats.quads = 0;
    m_Stats.textUploads = 0;
}

bool NullRenderer::ReadPixels(PixelBuffer& /*out*/) {
    return false;
}

Vector2 NullRenderer::outputSize() const {
    return {float(Screen::width()), float(Screen::height())};
}

Rect NullRenderer::viewport() const {
    return {0, 0, float(Screen::width()), float(Screen::height())};
}

TextureHandle NullRenderer::CreateTexture(const PixelBuffer& pixels, bool /*smooth*/) {
    // Raised before use, so the first handle is 1 and cannot be mistaken for kNoTexture.
    m_Textures[++m_Next] = {float(pixels.width), float(pixels.height)};
    m_Stats.textures = static_cast<int>(m_Textures.size());
    return m_Next;
}

void NullRenderer::UpdateTexture(TextureHandle texture, const PixelBuffer& pixels) {
    if (auto it = m_Textures.find(texture); it != m_Textures.end())
        it->second = {float(pixels.width), float(pixels.height)};
}

void NullRenderer::DestroyTexture(TextureHandle texture) {
    m_Textures.erase(texture);
    m_Stats.textures = static_cast<int>(m_Textures.size());
}

Vector2 NullRenderer::TextureSize(TextureHandle t) const {
    auto it = m_Textures.find(t);
    return it == m_Textures.end() ? Vector2{} : it->second;
}

void NullRenderer::DrawQuad(const Quad& quad) {
    m_Drawn.push_back({quad, m_Clip});
    ++m_Stats.quads;
}

void NullRenderer::ApplyClip(const Rect* r) {
    // Copied, because r points into the clip stack, whose storage can move as it grows.
    m_Clip = r ? std::optional<Rect>(*r) : std::nullopt;
}

Vector2 NullRenderer::MeasureText(std::string_view utf8, TextStyle style) {
    // Two characters at size 100 measure 2 * 100 * 0.55 = 110 wide, or 121 in bold, and 120 high.
    return {CodePoints(utf8) * style.size * kAdvance * (style.bold ? 1.1f : 1.0f),
            Metrics(style).lineHeight};
}

FontMetrics NullRenderer::Metrics(TextStyle style) {
    return {style.size * 0.8f, style.size * 0.2f, style.size * 1.2f};
}

TextImage NullRenderer::Text(std::string_view utf8, TextStyle style) {
    std::string key(utf8);
    // Keeps text and size apart: without it "A4" at size 8 and "A" at size 48 would share a key.
    key += '\0';
    key += std::to_string(style.size) + (style.bold ? "b" : "");
    const Vector2 size = MeasureText(utf8, style);
    // One lookup both finds and reserves the entry; fresh is true only when this text and style
    // had none.
    auto [it, fresh] = m_TextCache.try_emplace(std::move(key), kNoTexture);
    if (fresh) {
        PixelBuffer none;
        // Only the dimensions are set, as CreateTexture here reads nothing else; the cast drops
        // the fraction that the returned size keeps.
        none.width = static_cast<int>(size.x);
        none.height = static_cast<int>(size.y);
        it->second = CreateTexture(none);
        ++m_Stats.textUploads;
    }
    return {it->second, size, Metrics(style).ascent};
}

}  // namespace engine
