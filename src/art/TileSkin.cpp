// TileSkin: the shared back.
#include "art/TileSkin.h"

#include "art/TileBackArt.h"

namespace art {

std::shared_ptr<const engine::Texture2D> TileSkin::back() {
    return s_Back ? s_Back : TileBackArt::Get("Default");
}

void TileSkin::SetBack(std::shared_ptr<const engine::Texture2D> texture) {
    s_Back = std::move(texture);
    // The count moves even when the same texture is set again, so a tile comparing versions takes
    // it once more.
    ++s_Version;
}

}  // namespace art
