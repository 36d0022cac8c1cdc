// Fits its object to the part of the screen free of notches and rounded corners, and keeps
// the last safe area it applied (the board moves its hand and deck by its offset).
#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

class SafeArea : public UIBehaviour {
public:
    // Screen pixels, origin at the bottom left.
    Rect lastSafeArea() const { return m_LastSafeArea; }
    // Pixels between the bottom of the screen and the bottom of the safe area.
    float yOffset() const { return m_LastSafeArea.y; }

    // Re-anchors the object to Screen::safeArea() when it changed.
    void Refresh();
    void Awake() override { Refresh(); }

private:
    Rect m_LastSafeArea;
    bool m_Applied = false;
};

}  // namespace engine::ui
