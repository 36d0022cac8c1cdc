// One piece of an album picture: its outline, shown until the piece is full, and its fill
// image, whose fill amount shows how much ink the piece has taken.
#pragma once

#include "platform/core/Ref.h"

namespace engine::ui {
class Image;
}

namespace Kavro {

struct AlbumPiece {
    engine::Ref<engine::ui::Image> outLineImg;
    engine::Ref<engine::ui::Image> mainImg;
};

}  // namespace Kavro
