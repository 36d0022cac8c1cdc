// A button that raises one named event when pressed.
#pragma once

#include <string>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace Kavro {

class CommonButton : public _BaseBehaviour {
public:
    engine::Ref<engine::ui::Button> m_Button;
    std::string m_EventName;

    // Replaces the button's click handlers with one that raises `eventName`.
    void SetEvent(const std::string& eventName);
    // The button on the same object, found on first use and kept.
    engine::ui::Button* button();
};

}  // namespace Kavro
