// SDL renderer: reference points mapped onto the letterboxed output, quads as geometry.
#include "platform/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/app/Log.h"
#include "platform/input/Screen.h"
#include "platform/render/sdl/SdlAtlas.h"
#include "platform/render/sdl/SdlTextCache.h"

namespace engine {

namespace {
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* windowRenderer) : SdlRenderer(windowRenderer, nullptr) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : m_Renderer(renderer),
      m_Surface(ownedSurface),
      m_Atlas(std::make_unique<SdlAtlas>(renderer)),
      m_Text(std::make_unique<SdlTextCache>(*this)) {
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
    for (auto& [h, t] : m_Textures)
        if (!t.inAtlas) SDL_DestroyTexture(t.texture);
    m_Atlas.reset();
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
    m_BatchVertices.clear();
    m_BatchIndices.clear();
    m_Stats.quads = 0;
    m_Stats.drawCalls = 0;
    m_Stats.textUploads = 0;
    m_Viewport = viewport();
    // A minimised window has no pixels; keep the last scale rather than divide by zero.
    if (m_Viewport.width > 0) m_Scale = m_Viewport.width / Screen::kReferenceWidth;
    m_ClipEmpty = false;
    m_Frame.vertices.clear();
    m_Frame.indices.clear();
    m_Frame.ops.clear();
    m_Frame.clear[0] = Channel(clear.r);
    m_Frame.clear[1] = Channel(clear.g);
    m_Frame.clear[2] = Channel(clear.b);
    m_Frame.viewport[0] = m_Viewport.x;
    m_Frame.viewport[1] = m_Viewport.y;
    m_Frame.viewport[2] = m_Viewport.width;
    m_Frame.viewport[3] = m_Viewport.height;
    // The bars outside the reference screen stay black.
    const Vector2 out = outputSize();
    m_Frame.bars = m_Viewport.x >= 0.5f || m_Viewport.y >= 0.5f ||
                   m_Viewport.width < out.x - 0.5f || m_Viewport.height < out.y - 0.5f;
    m_Recording = m_PresentOnChange;
    m_Committed = false;
    if (!m_Recording) ClearOutput(m_Frame);
}

void SdlRenderer::ClearOutput(const FrameRecord& f) {
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    if (f.bars) {
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
        SDL_SetRenderDrawColor(m_Renderer, f.clear[0], f.clear[1], f.clear[2], 255);
        const SDL_FRect vp{f.viewport[0], f.viewport[1], f.viewport[2], f.viewport[3]};
        SDL_RenderFillRectF(m_Renderer, &vp);
    } else {
        SDL_SetRenderDrawColor(m_Renderer, f.clear[0], f.clear[1], f.clear[2], 255);
        SDL_RenderClear(m_Renderer);
    }
}

bool SdlRenderer::FrameRecord::Same(const FrameRecord& o) const {
    return std::memcmp(clear, o.clear, sizeof clear) == 0 && bars == o.bars &&
           std::memcmp(viewport, o.viewport, sizeof viewport) == 0 && ops == o.ops &&
           indices == o.indices && vertices.size() == o.vertices.size() &&
           std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) ==
               0;
}

void SdlRenderer::Play(const Op& op, const FrameRecord& f) {
    if (op.clip) {
        const SDL_Rect r{op.x, op.y, op.w, op.h};
        SDL_RenderSetClipRect(m_Renderer, op.hasRect ? &r : nullptr);
        return;
    }
    const SDL_BlendMode mode = op.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                               : op.blend == BlendMode::Opaque ? SDL_BLENDMODE_NONE
                                                               : SDL_BLENDMODE_BLEND;
    if (op.texture)
        SDL_SetTextureBlendMode(op.texture, mode);
    else
        SDL_SetRenderDrawBlendMode(m_Renderer, mode);
    SDL_RenderGeometry(m_Renderer, op.texture, f.vertices.data() + op.firstVertex,
                       int(op.vertexCount), f.indices.data() + op.firstIndex, int(op.indexCount));
    ++m_Stats.drawCalls;
}

void SdlRenderer::Commit() {
    if (!m_Recording || m_Committed) return;
    Flush();
    ClearOutput(m_Frame);
    for (const Op& op : m_Frame.ops) Play(op, m_Frame);
    m_Committed = true;
}

void SdlRenderer::EndFrame() {
    Flush();
    bool draw = true;
    if (m_Recording) {
        draw = m_Committed || m_Changed || !m_Frame.Same(m_Shown);
        if (draw) Commit();
        std::swap(m_Frame, m_Shown);
        m_Recording = false;
    }
    m_Changed = false;
    m_Text->EndFrame();
    m_Stats.textures = static_cast<int>(m_Textures.size());
    if (draw) SDL_RenderPresent(m_Renderer);
    m_Presented = draw;
}

bool SdlRenderer::ReadPixels(PixelBuffer& out) {
    Flush();
    Commit();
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
    // An atlas page the frame already draws from may change: what came before goes first.
    Commit();
    m_Changed = true;
    Texture t;
    if (m_Atlas->Place(pixels, smooth, t.texture, t.uv)) {
        t.inAtlas = true;
        t.width = pixels.width;
        t.height = pixels.height;
        m_Textures[++m_Next] = t;
        m_Stats.textures = static_cast<int>(m_Textures.size());
        return m_Next;
    }
    return CreateStandalone(pixels, smooth);
}

TextureHandle SdlRenderer::CreateStandalone(const PixelBuffer& pixels, bool smooth) {
    if (pixels.empty()) return kNoTexture;
    m_Changed = true;
    SDL_Texture* t = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
    if (!t) {
        Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
        return kNoTexture;
    }
    SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    m_Textures[++m_Next] = {t, {0, 0, 1, 1}, false, pixels.width, pixels.height, smooth};
    m_Stats.textures = static_cast<int>(m_Textures.size());
    return m_Next;
}

void SdlRenderer::UpdateTexture(TextureHandle texture, const PixelBuffer& pixels) {
    Flush();
    Commit();
    m_Changed = true;
    auto it = m_Textures.find(texture);
    if (it == m_Textures.end() || pixels.empty()) return;
    Texture& t = it->second;
    if (t.width == pixels.width && t.height == pixels.height) {
        if (t.inAtlas)
            m_Atlas->Update(t.texture, t.uv, pixels);
        else
            SDL_UpdateTexture(t.texture, nullptr, pixels.rgba.data(), pixels.width * 4);
        return;
    }
    // A new size needs a new place under the same handle (an atlas cell is left unused).
    const bool smooth = t.smooth;
    const TextureHandle fresh =
        t.inAtlas ? CreateTexture(pixels, smooth) : CreateStandalone(pixels, smooth);
    if (fresh == kNoTexture) return;
    if (!t.inAtlas) SDL_DestroyTexture(t.texture);
    m_Textures[texture] = m_Textures[fresh];
    m_Textures.erase(fresh);
}

void SdlRenderer::DestroyTexture(TextureHandle texture) {
    auto it = m_Textures.find(texture);
    if (it == m_Textures.end()) return;
    if (it->second.texture == m_BatchTexture) Flush();
    // Draws kept back may use it.
    Commit();
    m_Changed = true;
    if (!it->second.inAtlas) SDL_DestroyTexture(it->second.texture);
    m_Textures.erase(it);
}

void SdlRenderer::ApplyClip(const Rect* r) {
    Flush();
    if (!r) {
        m_ClipEmpty = false;
        if (m_Recording) m_Frame.ops.push_back(Op{.clip = true});
        if (!m_Recording || m_Committed) SDL_RenderSetClipRect(m_Renderer, nullptr);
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
    if (m_Recording)
        m_Frame.ops.push_back(
            Op{.clip = true, .hasRect = true, .x = x0, .y = y0, .w = x1 - x0, .h = y1 - y0});
    if (!m_Recording || m_Committed) SDL_RenderSetClipRect(m_Renderer, &clip);
}

void SdlRenderer::DrawQuad(const Quad& q) {
    if (m_ClipEmpty || q.tint.a <= 0.0f) return;
    SDL_Texture* tex = nullptr;
    Rect uv{0, 0, 1, 1};
    if (q.texture != kNoTexture) {
        auto it = m_Textures.find(q.texture);
        if (it == m_Textures.end()) return;  // a dropped texture draws nothing
        tex = it->second.texture;
        uv = it->second.uv;
    }
    // Quads in a row with the same texture and blending go to SDL as one geometry call: each
    // call is a draw call of its own in SDL's GL backend.
    if (tex != m_BatchTexture || q.blend != m_BatchBlend || m_BatchVertices.size() >= 4 * 2048)
        Flush();
    m_BatchTexture = tex;
    m_BatchBlend = q.blend;
    const SDL_Color c{Channel(q.tint.r), Channel(q.tint.g), Channel(q.tint.b), Channel(q.tint.a)};
    const int base = int(m_BatchVertices.size());
    for (int i = 0; i < 4; ++i) {
        SDL_Vertex v;
        v.position = {m_Viewport.x + q.corners[i].x * m_Scale,
                      m_Viewport.y + (Screen::kReferenceHeight - q.corners[i].y) * m_Scale};
        v.color = c;
        v.tex_coord = {uv.x + q.uvs[i].x * uv.width, uv.y + q.uvs[i].y * uv.height};
        m_BatchVertices.push_back(v);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) m_BatchIndices.push_back(base + i);
    ++m_Stats.quads;
}

void SdlRenderer::Flush() {
    if (m_BatchVertices.empty()) return;
    Op op;
    op.texture = m_BatchTexture;
    op.blend = m_BatchBlend;
    op.vertexCount = m_BatchVertices.size();
    op.indexCount = m_BatchIndices.size();
    if (m_Recording) {
        op.firstVertex = m_Frame.vertices.size();
        op.firstIndex = m_Frame.indices.size();
        m_Frame.vertices.insert(m_Frame.vertices.end(), m_BatchVertices.begin(),
                                m_BatchVertices.end());
        m_Frame.indices.insert(m_Frame.indices.end(), m_BatchIndices.begin(), m_BatchIndices.end());
        m_Frame.ops.push_back(op);
        if (m_Committed) Play(op, m_Frame);
    } else {
        // Straight from the batch: op's offsets are zero.
        FrameRecord batch;
        batch.vertices.swap(m_BatchVertices);
        batch.indices.swap(m_BatchIndices);
        Play(op, batch);
        batch.vertices.swap(m_BatchVertices);
        batch.indices.swap(m_BatchIndices);
    }
    m_BatchVertices.clear();
    m_BatchIndices.clear();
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
