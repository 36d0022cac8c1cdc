// The lucky wheel's art: the disc of coloured pieces, the rim with its lights, the hub and
// the pointer, drawn once with cairo.
#pragma once

#include <string>

#include "platform/render/Sprite.h"

namespace art {

class WheelArt {
public:
    static constexpr int kDiscSize = 512;
    // `pieces` slices of `pieceAngle` degrees each, clockwise from the top, piece 0 centred
    // at the top; what a whole number of degrees leaves over shows as the rim's colour.
    static engine::Sprite Disc(int pieces, int pieceAngle);
    // The ring around the disc with its lights; `lit` picks which half of the lights glow.
    static engine::Sprite Rim(bool lit);
    static engine::Sprite Hub();
    // A piece's amount ("x50") in white with a dark outline, as a picture that turns with its
    // piece; kAmountWidth x kAmountHeight.
    static constexpr int kAmountWidth = 200, kAmountHeight = 80;
    static engine::Sprite Amount(const std::string& text);
    // Lets go of the font caches that drawing amounts filled; drawing more later is fine.
    static void ReleaseFontCaches();
    // Points down, its pin at the top of the picture.
    static engine::Sprite Pointer();
};

}  // namespace art
