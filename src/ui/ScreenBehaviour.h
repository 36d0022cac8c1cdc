// The base of screens and of the widgets that wire their own buttons: SetEvent replaces
// whatever a button did before with one action.
#pragma once

#include <functional>

#include "framework/_BaseBehaviour.h"

namespace engine::ui {
class Button;
}

namespace Kavro {

class ScreenBehaviour : public _BaseBehaviour {
public:
    // Removes every click handler of the button and adds `action`. A missing button is ignored.
    virtual void SetEvent(engine::ui::Button* button, std::function<void()> action);
};

}  // namespace Kavro
