// The board's keyboard ring: a golden frame, with a dark edge for contrast, hugging the top of
// the tile under the board's keyboard focus as the board camera shows it. It takes no taps.
#pragma once

#include "platform/ui/Graphic.h"

namespace Kavro {

class BoardFocusRing : public engine::ui::Graphic {
public:
    float thickness = 9.0f;
    float margin = 6.0f;
    engine::Color edge{0.23f, 0.16f, 0.08f, 0.75f};

    BoardFocusRing() {
        raycastTarget = false;
        color = engine::Color(1.0f, 0.84f, 0.24f, 1.0f);
    }
    void Populate(const engine::ui::GraphicContext& ctx, engine::ui::UIDrawList& out) override;
};

}  // namespace Kavro
