// The quit question's two answers.
#include "ui/PopupQuitGame.h"

#include "platform/app/Application.h"
#include "platform/ui/Button.h"

namespace Kavro {

// Wires the two answers: quitting ends the application at once, while staying closes the popup if
// it still exists.
void PopupQuitGame::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupQuitGame> self(this);
    SetEvent(btnQuit.get(), [] { engine::Application::Quit(); });
    SetEvent(btnStay.get(), [self] {
        if (self) self->OnHideClick();
    });
}

}  // namespace Kavro
