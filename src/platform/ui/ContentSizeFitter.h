// Sizes its own object to the minimum or preferred size of its content (a layout group's
// children, or a text), axis by axis.
#pragma once

#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

class ContentSizeFitter : public UIBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine::ui
