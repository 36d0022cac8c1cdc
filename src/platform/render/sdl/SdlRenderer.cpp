// SDL renderer: reference points mapped onto the letterboxed output, quads as geometry.
#include "platform/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/app/Log.h"
#include "platform/input/Screen.h"
#include "platform/render/sdl/SdlAtlas.h"
#include "platform/render/sdl/SdlFrameRecord.h"
#include "platform/render/sdl/SdlSubBufferPresent.h"
#include "platform/render/sdl/SdlTextCache.h"

namespace engine {

namespace {
// An unlikely colour for the one pixel that tells whether the back buffer keeps its frame.
constexpr uint8_t kMark[3] = {3, 251, 7};

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_BlendMode SdlBlend(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD
           : b == BlendMode::Opaque ? SDL_BLENDMODE_NONE
                                    : SDL_BLENDMODE_BLEND;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* windowRenderer) : SdlRenderer(windowRenderer, nullptr) {
    m_SubPresent = std::make_unique<SdlSubBufferPresent>(windowRenderer);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : m_Renderer(renderer),
      m_Surface(ownedSurface),
      m_Atlas(std::make_unique<SdlAtlas>(renderer)),
      m_Text(std::make_unique<SdlTextCache>(*this)),
      m_Frame(std::make_unique<SdlFrameRecord>()),
      m_Shown(std::make_unique<SdlFrameRecord>()) {
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    m_Software =
        SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m_Viewport = viewport();
    if (m_Viewport.width > 0) m_Scale = m_Viewport.width / float(Screen::width());
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(int width, int height) {
    // calloc'd pages stay untouched, so cost no memory, until something is drawn: a headless
    // run that only measures text never draws (SDL's own surfaces are cleared when made).
    void* pixels =
        width > 0 && height > 0 ? std::calloc(size_t(width) * size_t(height), 4) : nullptr;
    SDL_Surface* surface = pixels
                               ? SDL_CreateRGBSurfaceWithFormatFrom(
                                     pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888)
                               : nullptr;
    if (!surface) {
        Log::Error(std::string("software renderer: no surface: ") + SDL_GetError());
        std::free(pixels);
        return nullptr;
    }
    surface->userdata = pixels;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Error(std::string("software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        std::free(pixels);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface));
}

SdlRenderer::~SdlRenderer() {
    if (m_Picture) SDL_DestroyTexture(m_Picture);
    m_Text.reset();
    for (auto& [h, t] : m_Textures)
        if (!t.inAtlas) SDL_DestroyTexture(t.texture);
    m_Atlas.reset();
    if (m_Surface) {
        SDL_DestroyRenderer(m_Renderer);
        void* pixels = m_Surface->userdata;
        SDL_FreeSurface(m_Surface);
        std::free(pixels);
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
    m_BatchStamps.clear();
    m_Stats.quads = 0;
    m_Stats.drawCalls = 0;
    m_Stats.textUploads = 0;
    m_Stats.redrawn = m_PresentOnChange ? 0.0f : 1.0f;
    m_Viewport = viewport();
    // A minimised window has no pixels; keep the last scale rather than divide by zero.
    if (m_Viewport.width > 0) m_Scale = m_Viewport.width / float(Screen::width());
    m_ClipEmpty = false;
    m_Frame->Reset();
    m_Frame->clear[0] = Channel(clear.r);
    m_Frame->clear[1] = Channel(clear.g);
    m_Frame->clear[2] = Channel(clear.b);
    m_Frame->viewport[0] = m_Viewport.x;
    m_Frame->viewport[1] = m_Viewport.y;
    m_Frame->viewport[2] = m_Viewport.width;
    m_Frame->viewport[3] = m_Viewport.height;
    // Bars outside the logical screen (an output of another shape) stay black.
    const Vector2 out = outputSize();
    m_Frame->bars = m_Viewport.x >= 0.5f || m_Viewport.y >= 0.5f ||
                    m_Viewport.width < out.x - 0.5f || m_Viewport.height < out.y - 0.5f;
    m_Recording = m_PresentOnChange;
    m_Committed = false;
    m_PartialInBackBuffer = false;
    // A window of another size has another back buffer: what the check found (or the mark it
    // left) says nothing of it, so it is checked again.
    const int outW = int(out.x), outH = int(out.y);
    if (m_BackBuffer != BackBuffer::Unknown &&
        (outW != m_CheckedWidth || outH != m_CheckedHeight)) {
        m_BackBuffer = BackBuffer::Unknown;
        m_MarksLost = 0;
    }
    if (m_Recording && m_BackBuffer == BackBuffer::Marked) CheckMark();
    if (!m_Recording) ClearOutput(*m_Frame);
}

void SdlRenderer::CheckMark() {
    uint8_t px[4] = {0, 0, 0, 0};
    const SDL_Rect corner{0, 0, 1, 1};
    const bool kept =
        SDL_RenderReadPixels(m_Renderer, &corner, SDL_PIXELFORMAT_RGBA32, px, 4) == 0 &&
        px[0] == kMark[0] && px[1] == kMark[1] && px[2] == kMark[2];
    // GL may make the back buffer again once it sees a window resized in its first frames (as
    // a window manager may do when it maps it), after SDL already gives the new size: a mark
    // lost once is tried again, so that such a window still draws straight into it.
    constexpr int kTries = 3;
    m_MarksLost = kept ? 0 : m_MarksLost + 1;
    m_BackBuffer = kept                   ? BackBuffer::Kept
                   : m_MarksLost < kTries ? BackBuffer::Unknown
                                          : BackBuffer::NotKept;
    // The next frame is drawn whole, over the mark.
    m_PictureValid = false;
    m_Changed = true;
    if (kept && m_Picture) {
        SDL_DestroyTexture(m_Picture);
        m_Picture = nullptr;
    }
}

void SdlRenderer::ClearOutput(const SdlFrameRecord& f) {
    if (m_Committed || m_Recording) {
        // Into the kept picture, only over the area: a fill, since a clear ignores the clip.
        const SDL_Rect area{m_Area[0], m_Area[1], m_Area[2], m_Area[3]};
        SDL_RenderSetClipRect(m_Renderer, &area);
        m_PlayClipEmpty = false;
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        if (f.bars) {
            SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(m_Renderer, &area);
            SDL_SetRenderDrawColor(m_Renderer, f.clear[0], f.clear[1], f.clear[2], 255);
            const SDL_FRect vp{f.viewport[0], f.viewport[1], f.viewport[2], f.viewport[3]};
            SDL_RenderFillRectF(m_Renderer, &vp);
        } else {
            SDL_SetRenderDrawColor(m_Renderer, f.clear[0], f.clear[1], f.clear[2], 255);
            SDL_RenderFillRect(m_Renderer, &area);
        }
        return;
    }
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

void SdlRenderer::Play(const SdlDrawOp& op, const SdlFrameRecord& f) {
    if (op.clip) {
        if (!m_Recording) {
            const SDL_Rect r{op.x, op.y, op.w, op.h};
            SDL_RenderSetClipRect(m_Renderer, op.hasRect ? &r : nullptr);
            return;
        }
        // Within the area being drawn; SDL reads an empty clip as none, so nothing is drawn
        // until the next clip instead.
        SDL_Rect r{m_Area[0], m_Area[1], m_Area[2], m_Area[3]};
        if (op.hasRect) {
            const SDL_Rect c{op.x, op.y, op.w, op.h};
            m_PlayClipEmpty = !SDL_IntersectRect(&r, &c, &r);
        } else {
            m_PlayClipEmpty = r.w <= 0 || r.h <= 0;
        }
        if (!m_PlayClipEmpty) SDL_RenderSetClipRect(m_Renderer, &r);
        return;
    }
    if (m_PlayClipEmpty) return;
    if (op.copy) {
        Copy(op, f.vertices.data() + op.firstVertex);
        return;
    }
    const SDL_BlendMode mode = SdlBlend(op.blend);
    if (op.texture)
        SDL_SetTextureBlendMode(op.texture, mode);
    else
        SDL_SetRenderDrawBlendMode(m_Renderer, mode);
    const int* indices = f.indices.data() + op.firstIndex;
    int count = int(op.indexCount);
    // Drawing part of the window, the quads wholly outside it are left out: each costs the
    // rasterizer its setup even where the clip leaves none of its pixels.
    if (m_Recording) {
        const SDL_Rect area{m_Area[0], m_Area[1], m_Area[2], m_Area[3]};
        if (f.QuadsTouching(op, area, m_PlayIndices)) {
            if (m_PlayIndices.empty()) return;
            indices = m_PlayIndices.data();
            count = int(m_PlayIndices.size());
        }
    }
    SDL_RenderGeometry(m_Renderer, op.texture, f.vertices.data() + op.firstVertex,
                       int(op.vertexCount), indices, count);
    ++m_Stats.drawCalls;
}

void SdlRenderer::Copy(const SdlDrawOp& op, const SDL_Vertex* v) {
    const int x = int(v[0].position.x), y = int(v[0].position.y);
    const int w = int(v[2].position.x) - x, h = int(v[2].position.y) - y;
    const SDL_Rect src{int(v[0].tex_coord.x), int(v[0].tex_coord.y), w, h};
    const SDL_Rect dst{x, y, w, h};
    // The vertices keep the tint also when the picture holds it, so that a frame in another
    // colour never compares equal to the one on screen.
    const SDL_Color c = op.tinted ? SDL_Color{255, 255, 255, 255} : v[0].color;
    SDL_SetTextureBlendMode(op.texture, SdlBlend(op.blend));
    SDL_SetTextureColorMod(op.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(op.texture, c.a);
    // Geometry takes its colour from its vertices alone, so the tint need not be undone.
    SDL_RenderCopy(m_Renderer, op.texture, &src, &dst);
    ++m_Stats.drawCalls;
}

bool SdlRenderer::KeepPicture(int width, int height) {
    if (m_PictureFailed || width <= 0 || height <= 0) return false;
    if (m_BackBuffer == BackBuffer::Kept) {
        if (m_PictureWidth != width || m_PictureHeight != height) m_PictureValid = false;
        m_PictureWidth = width;
        m_PictureHeight = height;
        return true;
    }
    if (m_Picture && m_PictureWidth == width && m_PictureHeight == height) return true;
    if (m_Picture) SDL_DestroyTexture(m_Picture);
    m_PictureValid = false;
    m_Picture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  width, height);
    if (!m_Picture) {
        // Drawn straight to the window instead, whole every time.
        Log::Warning(std::string("window: no picture to keep between frames: ") + SDL_GetError());
        m_PictureFailed = true;
        return false;
    }
    SDL_SetTextureBlendMode(m_Picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(m_Picture, SDL_ScaleModeNearest);
    m_PictureWidth = width;
    m_PictureHeight = height;
    return true;
}

void SdlRenderer::Commit(const std::vector<SDL_Rect>* areas) {
    if (!m_Recording || m_Committed) return;
    Flush();
    const Vector2 out = outputSize();
    const int w = int(out.x), h = int(out.y);
    const SDL_Rect whole{0, 0, w, h};
    if (KeepPicture(w, h)) {
        if (m_BackBuffer != BackBuffer::Kept) SDL_SetRenderTarget(m_Renderer, m_Picture);
        const bool partial = areas && m_PictureValid;
        m_PartialInBackBuffer = partial && m_BackBuffer == BackBuffer::Kept;
        const std::vector<SDL_Rect> all{whole};
        const std::vector<SDL_Rect>& drawn = partial ? *areas : all;
        double share = 0.0;
        m_Committed = true;
        // Each area is drawn whole, the frame's every op clipped to it, so areas that overlap
        // give the same pixels twice.
        for (const SDL_Rect& a : drawn) {
            m_Area[0] = a.x, m_Area[1] = a.y, m_Area[2] = a.w, m_Area[3] = a.h;
            share += double(a.w) * a.h / (double(w) * h);
            ClearOutput(*m_Frame);
            for (const SdlDrawOp& op : m_Frame->ops) Play(op, *m_Frame);
        }
        m_Stats.redrawn = float(share);
        return;
    }
    // Straight to the window, as a renderer that keeps nothing back.
    m_Recording = false;
    ClearOutput(*m_Frame);
    m_Recording = true;
    m_Committed = true;
    m_Area[0] = 0, m_Area[1] = 0, m_Area[2] = w, m_Area[3] = h;
    m_Stats.redrawn = 1.0f;
    for (const SdlDrawOp& op : m_Frame->ops) Play(op, *m_Frame);
}

void SdlRenderer::EndFrame() {
    Flush();
    bool draw = true;
    if (m_Recording) {
        draw = m_Committed || m_Changed || !m_Frame->Same(*m_Shown);
        if (draw && !m_Committed) {
            const Vector2 out = outputSize();
            const bool partial =
                !m_Changed && m_PictureValid &&
                m_Frame->ChangedAreas(*m_Shown, int(out.x), int(out.y), m_ChangedAreas);
            // What changed lies outside the output: the picture on screen stays right.
            if (partial && m_ChangedAreas.empty())
                draw = false;
            else
                Commit(partial ? &m_ChangedAreas : nullptr);
        }
        if (draw && m_Committed && !m_PictureFailed) {
            if (m_BackBuffer != BackBuffer::Kept) {
                SDL_SetRenderTarget(m_Renderer, nullptr);
                SDL_RenderSetClipRect(m_Renderer, nullptr);
                SDL_RenderCopy(m_Renderer, m_Picture, nullptr, nullptr);
            }
            m_PictureValid = true;
            if (m_BackBuffer == BackBuffer::Unknown) {
                SDL_RenderSetClipRect(m_Renderer, nullptr);
                SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(m_Renderer, kMark[0], kMark[1], kMark[2], 255);
                const SDL_Rect corner{0, 0, 1, 1};
                SDL_RenderFillRect(m_Renderer, &corner);
                m_BackBuffer = BackBuffer::Marked;
                const Vector2 out = outputSize();
                m_CheckedWidth = int(out.x);
                m_CheckedHeight = int(out.y);
            }
        }
        m_Stats.moved = !draw       ? 0.0f
                        : m_Changed ? std::numeric_limits<float>::infinity()
                                    : m_Frame->Moved(*m_Shown);
        std::swap(m_Frame, m_Shown);
        m_Recording = false;
        m_Committed = false;
    }
    m_Changed = false;
    m_Text->EndFrame();
    m_Stats.textures = static_cast<int>(m_Textures.size());
    // Only the changed areas go to the screen when the back buffer holds the rest.
    if (draw && m_PartialInBackBuffer && m_SubPresent && m_SubPresent->available())
        m_SubPresent->Present(m_ChangedAreas.data(), int(m_ChangedAreas.size()));
    else if (draw)
        SDL_RenderPresent(m_Renderer);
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
    // The frame is opaque, but SDL's fast blit of a picture leaves the alpha a step short of
    // full where it blends, and a screenshot would show those pixels see-through.
    if (m_Software)
        for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

TextureHandle SdlRenderer::CreateTexture(const PixelBuffer& pixels, bool smooth) {
    if (pixels.empty()) return kNoTexture;
    // A new cell goes where no picture was, with padding that keeps its neighbours' filtering
    // off it (cells are never reused), and it has a stamp no drawn quad has: neither what
    // the frame holds so far nor the picture on screen needs drawing again.
    Texture t;
    if (m_Atlas->Place(pixels, smooth, t.texture, t.uv)) {
        t.inAtlas = true;
        t.width = pixels.width;
        t.height = pixels.height;
        t.stamp = ++m_NextStamp;
        m_Textures[++m_Next] = t;
        m_Stats.textures = static_cast<int>(m_Textures.size());
        return m_Next;
    }
    return CreateStandalone(pixels, smooth);
}

TextureHandle SdlRenderer::CreateStandalone(const PixelBuffer& pixels, bool smooth) {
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
    m_Textures[++m_Next] = {t,      {0, 0, 1, 1}, false, pixels.width, pixels.height,
                            smooth, ++m_NextStamp};
    m_Stats.textures = static_cast<int>(m_Textures.size());
    return m_Next;
}

void SdlRenderer::UpdateTexture(TextureHandle texture, const PixelBuffer& pixels) {
    // Quads of the old pixels already in the frame show them.
    Flush();
    Commit();
    auto it = m_Textures.find(texture);
    if (it == m_Textures.end() || pixels.empty()) return;
    Texture& t = it->second;
    if (t.width == pixels.width && t.height == pixels.height) {
        // The quads drawn from it differ from those on screen from now on.
        t.stamp = ++m_NextStamp;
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
    // Draws kept back may use it. The frame on screen may hold its quads: their stamp is no
    // other picture's, so they count as changed wherever they no longer are.
    if (!it->second.inAtlas) {
        Commit();
        SDL_DestroyTexture(it->second.texture);
    }
    m_Textures.erase(it);
}

void SdlRenderer::ApplyClip(const Rect* r) {
    Flush();
    if (!r) {
        m_ClipEmpty = false;
        const SdlDrawOp op{.clip = true};
        if (m_Recording) m_Frame->ops.push_back(op);
        if (!m_Recording || m_Committed) Play(op, *m_Frame);
        return;
    }
    const int x0 = int(std::floor(m_Viewport.x + r->x * m_Scale));
    const int x1 = int(std::ceil(m_Viewport.x + (r->x + r->width) * m_Scale));
    const int y0 =
        int(std::floor(m_Viewport.y + (float(Screen::height()) - r->y - r->height) * m_Scale));
    const int y1 = int(std::ceil(m_Viewport.y + (float(Screen::height()) - r->y) * m_Scale));
    // SDL reads an empty clip rectangle as no clipping at all.
    m_ClipEmpty = r->width <= 0 || r->height <= 0 || x1 <= x0 || y1 <= y0;
    if (m_ClipEmpty) return;
    const SdlDrawOp op{.clip = true, .hasRect = true, .x = x0, .y = y0, .w = x1 - x0, .h = y1 - y0};
    if (m_Recording) m_Frame->ops.push_back(op);
    if (!m_Recording || m_Committed) Play(op, *m_Frame);
}

void SdlRenderer::DrawQuad(const Quad& q) {
    if (m_ClipEmpty || q.tint.a <= 0.0f) return;
    // SDL's software renderer fills a triangle pixel by pixel through its blending code (the
    // 1080x100 banner strip took about 0.8 ms); an upright opaque rectangle of one colour
    // covers the same pixels through its rectangle fill, a small part of that.
    if (m_Surface && !m_Recording && FillUpright(q)) return;
    // A textured triangle is filled pixel by pixel too (the banner's text line took about
    // 0.5 ms); a picture at its own pixel size is a straight blit. Off-screen and in a window
    // alike, so that both give the same pixels.
    if (m_Software && CopyUpright(q)) return;
    // SDL's software renderer (2.26) draws large textured triangles wrongly, and can crash
    // inside them: a stretched picture is drawn there as a grid of smaller pieces.
    constexpr float kMaxSpan = 240.0f;
    ++m_Stats.quads;
    if (m_Surface && q.texture != kNoTexture) {
        float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
        for (const Vector2& c : q.corners) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
        const int nx = int(std::ceil((x1 - x0) * m_Scale / kMaxSpan));
        const int ny = int(std::ceil((y1 - y0) * m_Scale / kMaxSpan));
        // SDL's triangles can leave single pixels along a shared edge uncovered, and the clear
        // colour showed through the felt as a faint line: an opaque picture's pieces each reach
        // half a pixel past their edges, along the same mapping, where overlap blends nothing.
        const bool grow = q.blend == BlendMode::Opaque;
        if (nx > 1 || ny > 1 || grow) {
            const int n = std::max({nx, ny, 1});
            auto at = [](const std::array<Vector2, 4>& p, float s, float t) {
                return p[0] * ((1 - s) * (1 - t)) + p[1] * (s * (1 - t)) + p[2] * (s * t) +
                       p[3] * ((1 - s) * t);
            };
            auto pixels = [&](Vector2 a, Vector2 b) {
                return std::max((b - a).magnitude() * m_Scale, 1.0f);
            };
            const float es = grow ? 0.5f * n /
                                        std::min(pixels(q.corners[0], q.corners[1]),
                                                 pixels(q.corners[3], q.corners[2]))
                                  : 0.0f;
            const float et = grow ? 0.5f * n /
                                        std::min(pixels(q.corners[0], q.corners[3]),
                                                 pixels(q.corners[1], q.corners[2]))
                                  : 0.0f;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    const float s0 = float(i) / n - es, s1 = float(i + 1) / n + es;
                    const float t0 = float(j) / n - et, t1 = float(j + 1) / n + et;
                    Quad piece = q;
                    piece.corners = {at(q.corners, s0, t0), at(q.corners, s1, t0),
                                     at(q.corners, s1, t1), at(q.corners, s0, t1)};
                    // The picture is never read past its own edges.
                    const float u0 = std::max(s0, 0.0f), u1 = std::min(s1, 1.0f);
                    const float v0 = std::max(t0, 0.0f), v1 = std::min(t1, 1.0f);
                    piece.uvs = {at(q.uvs, u0, v0), at(q.uvs, u1, v0), at(q.uvs, u1, v1),
                                 at(q.uvs, u0, v1)};
                    PushQuad(piece);
                }
            return;
        }
    }
    PushQuad(q);
}

bool SdlRenderer::FillUpright(const Quad& q) {
    // Pictures stay on triangles: SDL's blitter blends a tinted picture with other rounding
    // than its triangles, and a window draws through triangles.
    if (q.texture != kNoTexture || q.blend == BlendMode::Additive || Channel(q.tint.a) != 255)
        return false;
    // Going round, each side runs along one axis.
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = q.corners[i], b = q.corners[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) return false;
    }
    Vector2 lo = q.corners[0], hi = lo;
    for (const Vector2& c : q.corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    // SDL's triangles start and end on the whole pixel at or before each edge.
    const long x0 = long(std::floor(m_Viewport.x + lo.x * m_Scale));
    const long x1 = long(std::floor(m_Viewport.x + hi.x * m_Scale));
    const long y0 = long(std::floor(m_Viewport.y + (float(Screen::height()) - hi.y) * m_Scale));
    const long y1 = long(std::floor(m_Viewport.y + (float(Screen::height()) - lo.y) * m_Scale));
    ++m_Stats.quads;
    if (x1 <= x0 || y1 <= y0) return true;
    Flush();
    const SDL_Rect r{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_Renderer, Channel(q.tint.r), Channel(q.tint.g), Channel(q.tint.b),
                           255);
    SDL_RenderFillRect(m_Renderer, &r);
    ++m_Stats.drawCalls;
    return true;
}

bool SdlRenderer::CopyUpright(const Quad& q) {
    if (q.texture == kNoTexture) return false;
    // Laid out as Quad::FromRect lays out an upright, unmirrored picture.
    const Vector2 lo = q.corners[0], hi = q.corners[2];
    if (q.corners[1].x != hi.x || q.corners[1].y != lo.y || q.corners[3].x != lo.x ||
        q.corners[3].y != hi.y || hi.x <= lo.x || hi.y <= lo.y)
        return false;
    const Vector2 uv0 = q.uvs[3], uv1 = q.uvs[1];
    if (q.uvs[0].x != uv0.x || q.uvs[0].y != uv1.y || q.uvs[2].x != uv1.x || q.uvs[2].y != uv0.y ||
        uv1.x <= uv0.x || uv1.y <= uv0.y)
        return false;
    auto it = m_Textures.find(q.texture);
    if (it == m_Textures.end()) return false;
    const Texture& t = it->second;
    int pageW = 0, pageH = 0;
    if (SDL_QueryTexture(t.texture, nullptr, nullptr, &pageW, &pageH) != 0) return false;
    // The source in the page's pixels, and the target's size in output pixels: one to one, on
    // whole pixels of the source.
    const float sx = (t.uv.x + uv0.x * t.uv.width) * pageW;
    const float sy = (t.uv.y + uv0.y * t.uv.height) * pageH;
    const float sw = (uv1.x - uv0.x) * t.uv.width * pageW;
    const float sh = (uv1.y - uv0.y) * t.uv.height * pageH;
    const float dw = (hi.x - lo.x) * m_Scale, dh = (hi.y - lo.y) * m_Scale;
    constexpr float kTol = 0.01f;
    const auto whole = [](float v) { return std::fabs(v - std::round(v)) < kTol; };
    if (!whole(sx) || !whole(sy) || !whole(sw) || !whole(sh) || std::fabs(dw - sw) > kTol ||
        std::fabs(dh - sh) > kTol)
        return false;
    ++m_Stats.quads;
    Flush();
    const float x = std::round(m_Viewport.x + lo.x * m_Scale);
    const float y = std::round(m_Viewport.y + (float(Screen::height()) - hi.y) * m_Scale);
    const float w = std::round(sw), h = std::round(sh);
    const SDL_Color c{Channel(q.tint.r), Channel(q.tint.g), Channel(q.tint.b), Channel(q.tint.a)};
    const SDL_FPoint src{std::round(sx), std::round(sy)};
    SdlDrawOp op{.copy = true, .texture = t.texture, .blend = q.blend, .vertexCount = 4};
    uint32_t stamp = t.stamp;
    if (!t.inAtlas && q.blend == BlendMode::Alpha)
        if (SDL_Texture* tinted = m_Text->Tinted(q.texture, c.r, c.g, c.b, c.a, stamp)) {
            op.texture = tinted;
            op.tinted = true;  // the same size as the line, at the same place
        }
    const SDL_Vertex v[4] = {
        {{x, y}, c, src}, {{x + w, y}, c, src}, {{x + w, y + h}, c, src}, {{x, y + h}, c, src}};
    if (m_Recording) {
        SdlFrameRecord& f = *m_Frame;
        op.firstVertex = f.vertices.size();
        f.vertices.insert(f.vertices.end(), std::begin(v), std::end(v));
        f.stamps.push_back(stamp);
        f.ops.push_back(op);
        if (m_Committed) Play(op, f);
    } else {
        Copy(op, v);
    }
    return true;
}

void SdlRenderer::PushQuad(const Quad& q) {
    SDL_Texture* tex = nullptr;
    Rect uv{0, 0, 1, 1};
    uint32_t stamp = 0;
    if (q.texture != kNoTexture) {
        auto it = m_Textures.find(q.texture);
        if (it == m_Textures.end()) return;  // a dropped texture draws nothing
        tex = it->second.texture;
        uv = it->second.uv;
        stamp = it->second.stamp;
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
                      m_Viewport.y + (float(Screen::height()) - q.corners[i].y) * m_Scale};
        v.color = c;
        v.tex_coord = {uv.x + q.uvs[i].x * uv.width, uv.y + q.uvs[i].y * uv.height};
        m_BatchVertices.push_back(v);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) m_BatchIndices.push_back(base + i);
    if (m_Recording) m_BatchStamps.push_back(stamp);
}

void SdlRenderer::Flush() {
    if (m_BatchVertices.empty()) return;
    SdlDrawOp op;
    op.texture = m_BatchTexture;
    op.blend = m_BatchBlend;
    op.vertexCount = m_BatchVertices.size();
    op.indexCount = m_BatchIndices.size();
    if (m_Recording) {
        SdlFrameRecord& f = *m_Frame;
        op.firstVertex = f.vertices.size();
        op.firstIndex = f.indices.size();
        f.vertices.insert(f.vertices.end(), m_BatchVertices.begin(), m_BatchVertices.end());
        f.indices.insert(f.indices.end(), m_BatchIndices.begin(), m_BatchIndices.end());
        f.stamps.insert(f.stamps.end(), m_BatchStamps.begin(), m_BatchStamps.end());
        f.ops.push_back(op);
        if (m_Committed) Play(op, f);
    } else {
        // Straight from the batch: the op's offsets are zero.
        SdlFrameRecord batch;
        batch.vertices.swap(m_BatchVertices);
        batch.indices.swap(m_BatchIndices);
        Play(op, batch);
        batch.vertices.swap(m_BatchVertices);
        batch.indices.swap(m_BatchIndices);
    }
    m_BatchVertices.clear();
    m_BatchIndices.clear();
    m_BatchStamps.clear();
}

TextImage SdlRenderer::Text(std::string_view utf8, TextStyle style) {
    return m_Text->Text(utf8, style, m_Scale);
}

// Layout measures text at the reference size, whatever the output's scale: hinting makes a
// font's metrics at half size differ from half its metrics, and the game's layout (and the
// taps it places) must be the same in a window of any size as headless.
Vector2 SdlRenderer::MeasureText(std::string_view utf8, TextStyle style) {
    return m_Text->Measure(utf8, style, 1.0f);
}

FontMetrics SdlRenderer::Metrics(TextStyle style) {
    return m_Text->Metrics(style, 1.0f);
}

}  // namespace engine
