// A thick outline round the whole shape of an icon, so that it stands out from whatever button
// it sits on: a near-black one reads on every mid and light colour of the palette, and a light
// one round it (for icons on the dark bars) reads where the dark one would sink in.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/PixelBuffer.h"

namespace art {

class IconOutline {
public:
    // The ink of icon outlines: dark enough for 4.5:1 against the reddest button.
    static engine::Color Ink();
    // `icon` (straight alpha) over its own shape grown by `width` pixels and filled with
    // `colour`, edges smoothed; the picture keeps its size, so the shape must leave that
    // margin.
    static engine::PixelBuffer Around(const engine::PixelBuffer& icon, engine::Color colour,
                                      float width);
};

}  // namespace art
