// Finding the RectTransform, and telling it when a UI component goes away.
#include "platform/ui/UIBehaviour.h"

#include "platform/core/GameObject.h"

namespace engine::ui {

UIBehaviour::~UIBehaviour() {
    // The object's component list may keep its length (one removed, one added): drop the
    // looked-up roles so that nobody reaches this component again.
    if (RectTransform* rt = m_Rect.get())
        rt->InvalidateRoles();
    else if (gameObject() && !gameObject()->IsDestroyed())
        if (auto* r = gameObject()->GetComponent<RectTransform>()) r->InvalidateRoles();
}

RectTransform* UIBehaviour::rectTransform() const {
    if (RectTransform* rt = m_Rect.get()) return rt;
    m_Rect = gameObject()->GetComponent<RectTransform>();
    return m_Rect.get();
}

}  // namespace engine::ui
