// Opening and closing the list of keys.
#include "ui/HelpKeys.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "ui/PopupKeys.h"
#include "ui/UIGroup.h"

namespace Kavro {

// Toggles the key list popup from the keyboard, checked once per frame. A key press is ignored
// while a focused input field is selected, so typing a slash or question mark there neither opens
// nor closes the list.
void HelpKeys::Update() {
    using engine::Input;
    using engine::KeyCode;
    // The typed character is checked too, since keyboard layouts place the question mark on
    // different keys.
    const bool asked = Input::GetKeyDown(KeyCode::F1) || Input::GetKeyDown(KeyCode::Slash) ||
                       Input::inputString().find('?') != std::string::npos;
    if (!asked || !popup) return;
    if (const auto* events = engine::ui::EventSystem::current())
        if (engine::GameObject* selected = events->currentSelectedGameObject())
            if (const auto* field = selected->GetComponent<engine::ui::InputField>();
                field && field->isFocused())
                return;
    if (popup->IsShow) {
        popup->Hide();
        return;
    }
    if (UIGroup* ui = UI())
        ui->ShowScreen(popup.get());
    else
        popup->Show();
}

}  // namespace Kavro
