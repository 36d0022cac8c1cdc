// SdlAtlas: shelf packing with padded, edge-extruded cells.
#include "platform/render/sdl/SdlAtlas.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Packs small pictures into shared textures, filling each page left to right in rows called
// shelves. Place finds or makes a page of the right filtering and returns the texture with the
// picture's uv rectangle, which Update later needs to find the same spot; both write through
// Upload. Space is never handed back singly: pages live until the atlas is destroyed, which must
// happen before its SDL renderer goes.
SdlAtlas::~SdlAtlas() {
    for (Page& p : m_Pages) SDL_DestroyTexture(p.texture);
}

bool SdlAtlas::Place(const PixelBuffer& pixels, bool smooth, SDL_Texture*& page, Rect& uv) {
    if (pixels.empty() || pixels.width > kMaxSide || pixels.height > kMaxSide) return false;
    const int w = pixels.width + 2 * kPadding, h = pixels.height + 2 * kPadding;
    Page* target = nullptr;
    for (Page& p : m_Pages) {
        if (p.smooth != smooth) continue;
        // A 256-pixel picture takes 260 with padding: three reach 780, and a fourth would need
        // 1040 of 1024, so it starts a new shelf.
        if (p.shelfX + w > kPageWidth) {  // next shelf
            p.shelfY += p.shelfHeight;
            p.shelfX = 0;
            p.shelfHeight = 0;
        }
        // That new shelf begins at 260 and would end at 520, past 512, so the picture goes to
        // another page.
        if (p.shelfY + h <= kPageHeight) {
            target = &p;
            break;
        }
    }
    if (!target) {
        SDL_Texture* t = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, kPageWidth, kPageHeight);
        if (!t) return false;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        m_Pages.push_back({t, smooth});
        target = &m_Pages.back();
    }
    const int x = target->shelfX + kPadding, y = target->shelfY + kPadding;
    target->shelfX += w;
    target->shelfHeight = std::max(target->shelfHeight, h);
    Upload(target->texture, x, y, pixels);
    page = target->texture;
    uv = {float(x) / kPageWidth, float(y) / kPageHeight, float(pixels.width) / kPageWidth,
          float(pixels.height) / kPageHeight};
    return true;
}

void SdlAtlas::Update(SDL_Texture* page, Rect uv, const PixelBuffer& pixels) {
    // Adding 0.5 rounds to the whole pixel Place started from instead of cutting a fraction down.
    Upload(page, int(uv.x * kPageWidth + 0.5f), int(uv.y * kPageHeight + 0.5f), pixels);
}

void SdlAtlas::Upload(SDL_Texture* page, int x, int y, const PixelBuffer& pixels) {
    // The picture with its border pixels repeated into the padding, so that filtering at the
    // picture's edge never picks up a neighbour.
    const int w = pixels.width + 2 * kPadding, h = pixels.height + 2 * kPadding;
    PixelBuffer cell(w, h);
    for (int cy = 0; cy < h; ++cy) {
        // Clamping repeats the border: for a height of 10, cell rows 0 to 2 all read row 0 and
        // rows 11 to 13 read row 9.
        const int sy = std::clamp(cy - kPadding, 0, pixels.height - 1);
        for (int cx = 0; cx < w; ++cx) {
            const int sx = std::clamp(cx - kPadding, 0, pixels.width - 1);
            const uint8_t* s = pixels.At(sx, sy);
            std::copy(s, s + 4, cell.At(cx, cy));
        }
    }
    // x and y name the picture's own corner, so the cell starts one padding before it.
    const SDL_Rect r{x - kPadding, y - kPadding, w, h};
    SDL_UpdateTexture(page, &r, cell.rgba.data(), w * 4);
}

}  // namespace engine
