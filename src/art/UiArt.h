// The shapes the screens are built from, drawn once on first use: rounded panels and pills
// that slice into nine parts at any size, round buttons, a ribbon banner and a star.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace art {

class UiArt {
public:
    // A rounded rectangle shaded from `top` to `bottom` with an outline; sliced, so it
    // stretches to any size keeping its corners (radius 40 of the picture's pixels).
    static engine::Sprite Panel(engine::Color top, engine::Color bottom, engine::Color outline);
    // The same with fully round ends, for buttons and counters.
    static engine::Sprite Pill(engine::Color top, engine::Color bottom, engine::Color outline);
    // A shaded disc with an outline.
    static engine::Sprite Disc(engine::Color top, engine::Color bottom, engine::Color outline);
    // A ribbon with folded tails, for the win banner.
    static engine::Sprite Ribbon();
    // A five-pointed star.
    static engine::Sprite Star(engine::Color fill);
};

}  // namespace art
