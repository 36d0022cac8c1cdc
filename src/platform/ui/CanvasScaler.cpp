// The scale factor of a canvas for a screen size.
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    // The smaller ratio wins, so neither side of the reference resolution overflows the screen.
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blending logarithms makes opposite changes cancel: twice the width and half the height give
    // 1 and -1, which at an even blend is 0, a scale of 1. A plain average would give 1.25.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Mathf::Lerp(w, h, Mathf::Clamp01(matchWidthOrHeight)));
}

}  // namespace engine::ui
