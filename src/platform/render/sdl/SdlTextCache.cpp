// SDL_ttf text lines as white-on-clear textures, cached by text, size and weight.
#include "platform/render/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/app/Log.h"
#include "platform/render/FontFile.h"
#include "platform/render/sdl/SdlRenderer.h"

namespace engine {

namespace {
// Text below this many output pixels is not worth a font of its own.
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 512;
}  // namespace

SdlTextCache::SdlTextCache(SdlRenderer& owner) : m_Owner(owner) {
    if (TTF_Init() != 0) {  // counted: each cache starts and stops it once
        Log::Error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
        return;
    }
    m_Started = true;
    m_Paths[0] = FontFile::Find(false);
    m_Paths[1] = FontFile::Find(true);
    if (m_Paths[1].empty()) m_Paths[1] = m_Paths[0];
    m_Ready = !m_Paths[0].empty();
    if (!m_Ready) Log::Error("text: no font found (install fonts-dejavu-core); texts stay blank");
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, line] : m_Lines) m_Owner.DestroyTexture(line.image.texture);
    for (auto& [size, font] : m_Fonts) TTF_CloseFont(font);
    if (m_Started) TTF_Quit();
}

TTF_Font* SdlTextCache::Font(TextStyle style, float scale, int& pixelSize) {
    pixelSize = std::clamp(int(std::lround(style.size * scale)), kMinPixels, kMaxPixels);
    if (!m_Ready) return nullptr;
    const int key = style.bold ? -pixelSize : pixelSize;
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(m_Paths[style.bold ? 1 : 0].c_str(), pixelSize);
    if (!font && !m_Warned) {
        m_Warned = true;
        Log::Error(std::string("text: cannot open the font: ") + TTF_GetError());
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_Fonts[key] = font;
    return font;
}

FontMetrics SdlTextCache::Metrics(TextStyle style, float scale) {
    int px = 0;
    TTF_Font* f = Font(style, scale, px);
    if (!f) return {style.size * 0.8f, style.size * 0.2f, style.size * 1.2f};
    // Font units are output pixels; the caller thinks in reference points.
    const float k = 1.0f / scale;
    return {TTF_FontAscent(f) * k, -TTF_FontDescent(f) * k, TTF_FontLineSkip(f) * k};
}

Vector2 SdlTextCache::Measure(std::string_view utf8, TextStyle style, float scale) {
    int px = 0;
    TTF_Font* f = Font(style, scale, px);
    const std::string s(utf8);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return {0.0f, style.size * 1.2f};
    return {w / scale, h / scale};
}

TextImage SdlTextCache::Text(std::string_view utf8, TextStyle style, float scale) {
    int px = 0;
    TTF_Font* f = Font(style, scale, px);
    if (!f || utf8.empty()) return {kNoTexture, {0.0f, Metrics(style, scale).lineHeight}, 0.0f};
    std::string key(utf8);
    key += '\0';
    key += std::to_string(style.bold ? -px : px);
    auto [it, fresh] = m_Lines.try_emplace(std::move(key));
    it->second.lastUsed = m_Frame;
    if (!fresh) return it->second.image;

    const std::string s(utf8);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return it->second.image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return it->second.image;
    PixelBuffer pixels(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        uint8_t* out = pixels.At(0, y);
        for (int x = 0; x < rgba->w; ++x) {
            // White glyphs; only the coverage matters, the tint gives the colour.
            out[4 * x] = out[4 * x + 1] = out[4 * x + 2] = 255;
            out[4 * x + 3] = row[4 * x + 3];
        }
    }
    SDL_FreeSurface(rgba);
    TextImage& img = it->second.image;
    img.texture = m_Owner.CreateStandalone(pixels, true);
    img.size = {pixels.width / scale, pixels.height / scale};
    img.ascent = TTF_FontAscent(f) / scale;
    ++m_Owner.m_Stats.textUploads;
    return img;
}

void SdlTextCache::EndFrame(int maxIdleFrames) {
    ++m_Frame;
    if (m_Frame % 60 != 0) return;
    for (auto it = m_Lines.begin(); it != m_Lines.end();) {
        if (m_Frame - it->second.lastUsed > uint64_t(maxIdleFrames)) {
            m_Owner.DestroyTexture(it->second.image.texture);
            it = m_Lines.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
