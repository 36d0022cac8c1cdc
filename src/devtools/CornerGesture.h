// The corners of the screen that count for the developer menu's tap gesture.
#pragma once

#include "platform/math/Vector2.h"

namespace _KavroModules {

class CornerGesture {
public:
    enum Corner { None = 0, TopLeft = 1, TopRight = 2, BotLeft = 4, BotRight = 8 };

    // The corner a release at `p` (y from the bottom) lies in, whether enabled or not: left
    // below 0.2 of the width, right beyond 0.8, top above (0.8 - topOffset) of the height,
    // bottom below 0.2. None in the middle bands.
    static Corner CornerAt(engine::Vector2 p, float width, float height, float topOffset);
    // Whether the release counts: it lies in a corner whose bit `mask` holds.
    static bool Counts(engine::Vector2 p, float width, float height, float topOffset, int mask) {
        return (CornerAt(p, width, height, topOffset) & mask) != 0;
    }
};

}  // namespace _KavroModules
