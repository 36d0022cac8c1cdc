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

protected:
    void ApplyClip(const Rect* r) override;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface);
    void Flush();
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
