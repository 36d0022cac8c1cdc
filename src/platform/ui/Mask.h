// Clips its children to its rectangle; its own graphic is drawn unless showMaskGraphic is off.
// Clipping is to the axis-aligned screen bounds of the rectangle.
#pragma once

#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

class Mask : public UIBehaviour {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine::ui
