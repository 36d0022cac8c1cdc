// Clips its children to its rectangle without needing a graphic (scroll view viewports).
#pragma once

#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

class RectMask2D : public UIBehaviour {};

}  // namespace engine::ui
