// Keeps its object at a width-to-height ratio: one side follows the other, or the object fits
// inside (or covers) its parent.
#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

class AspectRatioFitter : public UIBehaviour {
public:
    enum class AspectMode {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f;

    // Resizes the object for its parent's rectangle now (popups call it when they open).
    void Apply(const Rect& parentRect);
    void Apply();
};

}  // namespace engine::ui
