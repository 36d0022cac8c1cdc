// Pages of packed small pictures: the game's art shares a few big textures, so that the quads
// of a board go to the device in a few batches instead of one draw call each.
#pragma once

#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/PixelBuffer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlAtlas {
public:
    // A page is cleared whole when made, in the renderer and in the GL stack's copy, so a
    // half-empty page costs as much as a full one: pages are 2 MB, and a screen's pictures fill
    // one or two of them. A large picture (the felt is 512x512) gets a texture of its own, of
    // its own size, where it left three quarters of a 4 MB page empty.
    static constexpr int kPageWidth = 1024;
    static constexpr int kPageHeight = 512;
    static constexpr int kMaxSide = 256;  // larger pictures get a texture of their own
    static constexpr int kPadding = 2;    // edge pixels repeated round each picture

    explicit SdlAtlas(SDL_Renderer* renderer) : m_Renderer(renderer) {}
    ~SdlAtlas();
    SdlAtlas(const SdlAtlas&) = delete;
    SdlAtlas& operator=(const SdlAtlas&) = delete;

    // Copies the picture into a page; false when it does not fit the atlas's rules.
    bool Place(const PixelBuffer& pixels, bool smooth, SDL_Texture*& page, Rect& uv);
    // New pixels of the same size for a placed picture.
    void Update(SDL_Texture* page, Rect uv, const PixelBuffer& pixels);
    size_t pageCount() const { return m_Pages.size(); }

private:
    struct Page {
        SDL_Texture* texture;
        bool smooth;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    void Upload(SDL_Texture* page, int x, int y, const PixelBuffer& pixels);
    SDL_Renderer* m_Renderer;
    std::vector<Page> m_Pages;
};

}  // namespace engine
