// Corner zones.
#include "devtools/CornerGesture.h"

namespace _KavroModules {

// Sorts a point into one of four corner zones by strict comparisons, so a point exactly on a
// boundary belongs to the middle.
CornerGesture::Corner CornerGesture::CornerAt(engine::Vector2 p, float width, float height,
                                              float topOffset) {
    const bool left = p.x < 0.2f * width;
    const bool right = p.x > 0.8f * width;
    // With topOffset 0.05 and a height of 2000, the top zone begins above 1500.
    const bool top = p.y > (0.8f - topOffset) * height;
    const bool bottom = p.y < 0.2f * height;
    if (top && left) return TopLeft;
    if (top && right) return TopRight;
    if (bottom && left) return BotLeft;
    if (bottom && right) return BotRight;
    return None;
}

}  // namespace _KavroModules
