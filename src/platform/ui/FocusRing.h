// The visible mark of the keyboard focus: a bright frame around the focused button, drawn
// wherever this graphic sits in the draw order (put it on the topmost canvas). It takes no taps.
#pragma once

#include "platform/ui/Graphic.h"

namespace engine::ui {

class FocusRing : public Graphic {
public:
    float thickness = 8.0f;
    float margin = 10.0f;
    Color shadow{0.05f, 0.1f, 0.15f, 0.6f};

    FocusRing() {
        raycastTarget = false;
        color = Color(1.0f, 0.93f, 0.35f, 1.0f);
    }
    void Populate(const GraphicContext& ctx, UIDrawList& out) override;
};

}  // namespace engine::ui
