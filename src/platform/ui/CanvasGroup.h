// Fades, locks and lets taps through a whole subtree. Each of alpha, interactable and
// blocksRaycasts combines with the groups above unless ignoreParentGroups is set.
#pragma once

#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

class CanvasGroup : public UIBehaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine::ui
