// Button wiring shared by screens and widgets.
#include "ui/ScreenBehaviour.h"

#include "platform/ui/Button.h"

namespace Kavro {

void ScreenBehaviour::SetEvent(engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

}  // namespace Kavro
