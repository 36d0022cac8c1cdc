// Scales a canvas to the screen: canvas units follow a reference resolution, matched to the
// screen's width, its height or a blend of the two (on a log scale), or expanded so that the
// whole reference resolution fits whatever the screen's shape.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.0f;  // 0 matches the width, 1 the height
    float scaleFactor = 1.0f;         // for ConstantPixelSize
    float referencePixelsPerUnit = 100.0f;

    float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace engine::ui
