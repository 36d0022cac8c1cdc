// The store's purchase confirmation ("Buy 500 Gold for $1.99?" Confirm / Cancel). The desktop
// store asks through it; its answer goes back to the store exactly once, whichever way the
// popup closes.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "ui/BasePopup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Kavro {

class PopupStoreConfirm : public BasePopup {
public:
    engine::Ref<engine::ui::Text> questionText;
    engine::Ref<engine::ui::Button> btnConfirm, btnCancel;

    void Awake() override;
    // Shows the question; `answer` runs once, with true only for the confirm button.
    void Ask(const std::string& text, std::function<void(bool)> answer);
    void OnHideClick() override;
    void OnDestroy() override;

private:
    void Answer(bool confirmed);
    std::function<void(bool)> m_Answer;
    bool m_Wired = false;
};

}  // namespace Kavro
