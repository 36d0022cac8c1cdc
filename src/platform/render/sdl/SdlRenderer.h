// The SDL backend of the renderer: the accelerated renderer of a window, or the software
// renderer drawing into memory (screenshots and tests: the same pixels on every run).
// Quads go through SDL_RenderGeometry; text through SDL_ttf with a free font found at run time.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlAtlas;
class SdlTextCache;

class SdlRenderer : public Renderer {
public:
    // Draws through a window's renderer, which stays the window's.
    explicit SdlRenderer(SDL_Renderer* windowRenderer);
    // Draws into a surface of its own with SDL's software renderer; null (with the reason
    // logged) when SDL cannot make one.
    static std::unique_ptr<SdlRenderer> CreateSoftware(int width, int height);
    ~SdlRenderer() override;

    void BeginFrame(Color clear) override;
    void EndFrame() override;
    bool ReadPixels(PixelBuffer& out) override;
    Vector2 outputSize() const override;
    Rect viewport() const override;

    TextureHandle CreateTexture(const PixelBuffer& pixels, bool smooth = true) override;
    void UpdateTexture(TextureHandle texture, const PixelBuffer& pixels) override;
    void DestroyTexture(TextureHandle texture) override;

    void DrawQuad(const Quad& quad) override;

    TextImage Text(std::string_view utf8, TextStyle style) override;
    Vector2 MeasureText(std::string_view utf8, TextStyle style) override;
    FontMetrics Metrics(TextStyle style) override;

    SDL_Renderer* sdl() const { return m_Renderer; }

    // In a window: a frame whose clear, clips, draws and pictures are those of the frame on
    // screen is neither drawn nor presented, so a still picture costs no drawing at all.
    void set_presentOnChange(bool on) { m_PresentOnChange = on; }
    // The next frame is drawn whatever it holds (the window was uncovered or resized).
    void Invalidate() { m_Changed = true; }
    // Whether the last EndFrame put a new picture on screen.
    bool presented() const { return m_Presented; }

protected:
    void ApplyClip(const Rect* r) override;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface);
    void Flush();

    // A frame as the SDL calls it makes: kept back until EndFrame (or until something must
    // reach SDL in order, such as a texture change), and compared with the frame on screen.
    struct Op {
        bool clip = false;  // sets the clip (rect, or none) instead of drawing
        bool hasRect = false;
        int x = 0, y = 0, w = 0, h = 0;
        SDL_Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool operator==(const Op&) const = default;
    };
    struct FrameRecord {
        uint8_t clear[3] = {0, 0, 0};
        bool bars = false;
        float viewport[4] = {0, 0, 0, 0};
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Op> ops;
        bool Same(const FrameRecord& o) const;
    };
    void ClearOutput(const FrameRecord& f);
    void Play(const Op& op, const FrameRecord& f);
    // Sends what the frame holds so far to SDL; from then on the frame goes to SDL as it comes.
    void Commit();
    bool m_PresentOnChange = false;
    bool m_Recording = false;  // in a frame, keeping it back
    bool m_Committed = false;  // in a frame, already sent to SDL
    bool m_Changed = true;     // a picture changed since the frame on screen was drawn
    bool m_Presented = false;
    FrameRecord m_Frame, m_Shown;
    // Reference points to output pixels, for the current frame.
    float m_Scale = 1.0f;
    Rect m_Viewport;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Surface* m_Surface = nullptr;  // owned, software mode only
    bool m_ClipEmpty = false;
    std::vector<SDL_Vertex> m_BatchVertices;
    std::vector<int> m_BatchIndices;
    SDL_Texture* m_BatchTexture = nullptr;
    BlendMode m_BatchBlend = BlendMode::Alpha;
    // Text lines come and go: they get textures of their own rather than atlas cells.
    TextureHandle CreateStandalone(const PixelBuffer& pixels, bool smooth);
    struct Texture {
        SDL_Texture* texture = nullptr;
        Rect uv{0, 0, 1, 1};  // the picture's part of the texture
        bool inAtlas = false;
        int width = 0, height = 0;
        bool smooth = true;
    };
    std::unordered_map<TextureHandle, Texture> m_Textures;
    std::unique_ptr<SdlAtlas> m_Atlas;
    TextureHandle m_Next = kNoTexture;
    std::unique_ptr<SdlTextCache> m_Text;
    friend class SdlTextCache;
};

}  // namespace engine
