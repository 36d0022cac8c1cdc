// Anchoring an object to the safe area.
#include "platform/ui/SafeArea.h"

#include "platform/input/Screen.h"

namespace engine::ui {

// Anchors the object to the screen's safe area as fractions of the screen size, so a 100 pixel
// inset in a 2000 pixel height becomes 0.05.
void SafeArea::Refresh() {
    RectTransform* rt = rectTransform();
    const Rect safe = Screen::safeArea();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (!rt || w <= 0 || h <= 0) return;
    if (m_Applied && safe == m_LastSafeArea) return;
    m_LastSafeArea = safe;
    m_Applied = true;
    rt->SetAnchors({safe.x / w, safe.y / h},
                   {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
    // With no size delta or offset the rectangle matches its anchors exactly.
    rt->set_sizeDelta({0, 0});
    rt->set_anchoredPosition({0, 0});
}

}  // namespace engine::ui
