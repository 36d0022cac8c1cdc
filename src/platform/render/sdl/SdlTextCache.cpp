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
// Colours of one line kept at once: a line and its outline, or a few steps of a fade.
constexpr size_t kMaxTints = 4;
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
    for (auto& [key, line] : m_Lines) {
        DropTints(line);
        m_Owner.DestroyTexture(line.image.texture);
    }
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
    Line& line = it->second;
    TextImage& img = line.image;
    img.texture = m_Owner.CreateStandalone(pixels, true);
    if (m_Owner.m_Software && img.texture != kNoTexture) {
        line.width = pixels.width;
        line.height = pixels.height;
        line.coverage.resize(size_t(pixels.width) * size_t(pixels.height));
        for (size_t i = 0; i < line.coverage.size(); ++i) line.coverage[i] = pixels.rgba[4 * i + 3];
        m_ByTexture[img.texture] = &line;
    }
    img.size = {pixels.width / scale, pixels.height / scale};
    img.ascent = TTF_FontAscent(f) / scale;
    ++m_Owner.m_Stats.textUploads;
    return img;
}

SDL_Texture* SdlTextCache::Tinted(TextureHandle text, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                                  uint32_t& stamp) {
    auto found = m_ByTexture.find(text);
    if (found == m_ByTexture.end()) return nullptr;
    Line& line = *found->second;
    const uint32_t argb = uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    Tint* slot = nullptr;
    for (Tint& t : line.tints)
        if (t.argb == argb) {
            t.lastUsed = m_Frame;
            stamp = t.stamp;
            return t.texture;
        }
    if (line.tints.size() < kMaxTints) {
        SDL_Texture* t = SDL_CreateTexture(m_Owner.m_Renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, line.width, line.height);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        line.tints.push_back({argb, t, 0, m_Frame});
        slot = &line.tints.back();
    } else {
        // The colour drawn longest ago gives its texture; one drawn this frame may still be
        // waiting in the frame, so with none older the line is tinted as it is blitted.
        for (Tint& t : line.tints)
            if (t.lastUsed < m_Frame && (!slot || t.lastUsed < slot->lastUsed)) slot = &t;
        if (!slot) return nullptr;
        slot->argb = argb;
        slot->lastUsed = m_Frame;
    }
    // The frame on screen may show the old colour from the same texture.
    slot->stamp = ++m_Owner.m_NextStamp;
    stamp = slot->stamp;
    std::vector<uint32_t> px(line.coverage.size());
    for (size_t i = 0; i < px.size(); ++i) {
        const uint32_t alpha = (uint32_t(line.coverage[i]) * a + 127) / 255;
        px[i] = alpha ? alpha << 24 | (argb & 0xFFFFFF) : 0;
    }
    SDL_UpdateTexture(slot->texture, nullptr, px.data(), line.width * 4);
    return slot->texture;
}

void SdlTextCache::DropTints(Line& line) {
    if (line.tints.empty()) return;
    // Never while a frame holds them back: lines go at the end of a frame. Quads of them on
    // screen have stamps no other picture gets.
    for (Tint& t : line.tints) SDL_DestroyTexture(t.texture);
    line.tints.clear();
}

void SdlTextCache::EndFrame(int maxIdleFrames) {
    ++m_Frame;
    if (m_Frame % 60 != 0) return;
    for (auto it = m_Lines.begin(); it != m_Lines.end();) {
        if (m_Frame - it->second.lastUsed > uint64_t(maxIdleFrames)) {
            DropTints(it->second);
            m_ByTexture.erase(it->second.image.texture);
            m_Owner.DestroyTexture(it->second.image.texture);
            it = m_Lines.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
