// The base of every UI component: a behaviour that knows the RectTransform of its object.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

class UIBehaviour : public Behaviour {
public:
    ~UIBehaviour() override;
    // Null when the object has none: such an object takes no part in the UI.
    RectTransform* rectTransform() const;

private:
    mutable Ref<RectTransform> m_Rect;
};

}  // namespace engine::ui
