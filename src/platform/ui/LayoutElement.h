// Overrides the sizes a layout group reads from an object; a negative value leaves that size
// to the object's own content. ignoreLayout takes the object out of its parent's layout.
#pragma once

#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

class LayoutElement : public UIBehaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine::ui
