// The top of a UI tree, drawn over the scene in screen space. Canvases draw in ascending
// sortingOrder (ties in hierarchy order); a nested canvas with overrideSorting draws in its own
// place in that order instead of with its parent.
#pragma once

#include <vector>

#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

class Canvas : public UIBehaviour {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Canvas units to screen pixels; a CanvasScaler on the same object sets it.
    float scaleFactor = 1.0f;

    bool isRootCanvas() const;
    // Sizes and places the canvas over the whole screen at its scale (the scaler's, if any).
    // Each update does it; call it to read world positions before the first.
    void FitToScreen();
    Canvas* rootCanvas();

    // Lays out and places every canvas now (the event system and the renderer do it each frame).
    static void ForceUpdateCanvases();
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases() { return s_Enabled; }

    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

private:
    static inline std::vector<Canvas*> s_Enabled;
};

}  // namespace engine::ui
