// The tutorial's pictures, drawn once on first use: the pointing hand, the tail of a hint's
// speech panel, and the illustrations of the door-tile and bread-tile popups.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"

namespace art {

class TutorialArt {
public:
    static constexpr int kHandWidth = 280;
    static constexpr int kHandHeight = 300;

    // A right hand in a white glove, index finger up and leaning left; mirror it for the left
    // hand. HandTip() is where the fingertip is, as a fraction of the picture from its
    // bottom-left corner (the pivot that puts the fingertip on what it points at).
    static engine::Sprite Hand();
    static engine::Vector2 HandTip();
    // The small triangle that joins a speech panel to what it talks about, pointing up.
    static engine::Sprite BubbleTail();
    // A tile under a half-open wooden door, with the arrow that says it flips.
    static engine::Sprite DoorTile();
    // A loaf cut into two tile halves.
    static engine::Sprite BreadTile();
};

}  // namespace art
