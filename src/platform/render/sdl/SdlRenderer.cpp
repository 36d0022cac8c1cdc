// SDL renderer: reference points mapped onto the letterboxed output, quads as geometry.
#include "platform/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/app/Log.h"
#include "platform/input/Screen.h"
#include "platform/render/sdl/SdlTextCache.h"

namespace engine {

namespace {
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* windowRenderer) : SdlRenderer(windowRenderer, nullptr) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : m_Renderer(renderer), m_Surface(ownedSurface), m_Text(std::make_unique<SdlTextCache>(*this)) {
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    m_Viewport = viewport();
    if (m_Viewport.width > 0) m_Scale = m_Viewport.width / Screen::kReferenceWidth;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("software renderer: no surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Error(std::string("software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface));
}

SdlRenderer::~SdlRenderer() {
    m_Text.reset();
    for (auto& [h, t] : m_Textures) SDL_DestroyTexture(t);
    if (m_Surface) {
        SDL_DestroyRenderer(m_Renderer);
        SDL_FreeSurface(m_Surface);
    }
}

Vector2 SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return {float(w), float(h)};
}

Rect SdlRenderer::viewport() const {
    const Vector2 out = outputSize();
    return Screen::Letterbox(out.x, out.y);
}

void SdlRenderer::BeginFrame(Color clear) {
    m_Stats.quads = 0;
    m_Stats.textUploads = 0;
    m_Viewport = viewport();
    // A minimised window has no pixels; keep the last scale rather than divide by zero.
    if (m_Viewport.width > 0) m_Scale = m_Viewport.width / Screen::kReferenceWidth;
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_ClipEmpty = false;
    // The bars outside the reference screen stay black.
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);
    SDL_SetRenderDrawColor(m_Renderer, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    const SDL_FRect vp{m_Viewport.x, m_Viewport.y, m_Viewport.width, m_Viewport.height};
    SDL_RenderFillRectF(m_Renderer, &vp);
}

void SdlRenderer::EndFrame() {
    m_Text->EndFrame();
    m_Stats.textures = static_cast<int>(m_Textures.size());
    SDL_RenderPresent(m_Renderer);
}

bool SdlRenderer::ReadPixels(PixelBuffer& out) {
    const Vector2 size = outputSize();
    out = PixelBuffer(int(size.x), int(size.y));
    if (out.empty()) return false;
    if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                             out.width * 4) != 0) {
        Log::Error(std::string("reading the frame back failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

TextureHandle SdlRenderer::CreateTexture(const PixelBuffer& pixels, bool smooth) {
    if (pixels.empty()) return kNoTexture;
    SDL_Texture* t = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
    if (!t) {
        Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
        return kNoTexture;
    }
    SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    m_Textures[++m_Next] = t;
    m_Stats.textures = static_cast<int>(m_Textures.size());
    return m_Next;
}

void SdlRenderer::UpdateTexture(TextureHandle texture, const PixelBuffer& pixels) {
    auto it = m_Textures.find(texture);
    if (it == m_Textures.end()) return;
    int w = 0, h = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
    if (w == pixels.width && h == pixels.height) {
        SDL_UpdateTexture(it->second, nullptr, pixels.rgba.data(), pixels.width * 4);
        return;
    }
    // A new size needs a new texture under the same handle.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(it->second, &mode);
    SDL_Texture* t = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
    if (!t) return;
    SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, mode);
    SDL_DestroyTexture(it->second);
    it->second = t;
}

void SdlRenderer::DestroyTexture(TextureHandle texture) {
    auto it = m_Textures.find(texture);
    if (it == m_Textures.end()) return;
    SDL_DestroyTexture(it->second);
    m_Textures.erase(it);
}

void SdlRenderer::ApplyClip(const Rect* r) {
    if (!r) {
        m_ClipEmpty = false;
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    const int x0 = int(std::floor(m_Viewport.x + r->x * m_Scale));
    const int x1 = int(std::ceil(m_Viewport.x + (r->x + r->width) * m_Scale));
    const int y0 =
        int(std::floor(m_Viewport.y + (Screen::kReferenceHeight - r->y - r->height) * m_Scale));
    const int y1 = int(std::ceil(m_Viewport.y + (Screen::kReferenceHeight - r->y) * m_Scale));
    // SDL reads an empty clip rectangle as no clipping at all.
    m_ClipEmpty = r->width <= 0 || r->height <= 0 || x1 <= x0 || y1 <= y0;
    if (m_ClipEmpty) return;
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(m_Renderer, &clip);
}

void SdlRenderer::DrawQuad(const Quad& q) {
    if (m_ClipEmpty || q.tint.a <= 0.0f) return;
    SDL_Texture* tex = nullptr;
    if (q.texture != kNoTexture) {
        auto it = m_Textures.find(q.texture);
        if (it == m_Textures.end()) return;  // a dropped texture draws nothing
        tex = it->second;
    }
    const SDL_BlendMode mode =
        q.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (tex)
        SDL_SetTextureBlendMode(tex, mode);
    else
        SDL_SetRenderDrawBlendMode(m_Renderer, mode);
    const SDL_Color c{Channel(q.tint.r), Channel(q.tint.g), Channel(q.tint.b), Channel(q.tint.a)};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {m_Viewport.x + q.corners[i].x * m_Scale,
                         m_Viewport.y + (Screen::kReferenceHeight - q.corners[i].y) * m_Scale};
        v[i].color = c;
        v[i].tex_coord = {q.uvs[i].x, q.uvs[i].y};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_Renderer, tex, v, 4, kIndices, 6);
    ++m_Stats.quads;
}

TextImage SdlRenderer::Text(std::string_view utf8, TextStyle style) {
    return m_Text->Text(utf8, style, m_Scale);
}

Vector2 SdlRenderer::MeasureText(std::string_view utf8, TextStyle style) {
    return m_Text->Measure(utf8, style, m_Scale);
}

FontMetrics SdlRenderer::Metrics(TextStyle style) {
    return m_Text->Metrics(style, m_Scale);
}

}  // namespace engine
