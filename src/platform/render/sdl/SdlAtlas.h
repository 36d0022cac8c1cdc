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
    // The game's pictures fill about one and a half pages of this size; pages twice as wide
    // and tall left most of their 16 MB each empty.
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxSide = 512;  // larger pictures get a texture of their own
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
