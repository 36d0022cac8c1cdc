// A button that also tells the hold-to-repeat widget on its object when the finger goes down
// and comes up, so that a tap counts once and a hold repeats at the widget's rate.
#pragma once

#include "platform/ui/Button.h"

namespace Kavro {

class HoldingPressButton : public engine::ui::Button {
public:
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnDisable() override;
};

}  // namespace Kavro
