// The store's confirmation dialog.
#include "ui/PopupStoreConfirm.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <utility>

namespace Kavro {

void PopupStoreConfirm::Awake() {
    BasePopup::Awake();
    if (m_Wired) return;
    m_Wired = true;
    engine::Ref<PopupStoreConfirm> self(this);
    if (btnConfirm)
        btnConfirm->onClick.AddListener([self] {
            if (self) self->Answer(true);
        });
    if (btnCancel)
        btnCancel->onClick.AddListener([self] {
            if (self) self->Answer(false);
        });
}

void PopupStoreConfirm::Ask(const std::string& text, std::function<void(bool)> answer) {
    // A question still open is refused before the new one replaces it.
    if (m_Answer) std::exchange(m_Answer, nullptr)(false);
    m_Answer = std::move(answer);
    if (questionText) questionText->text = text;
    Show();
}

void PopupStoreConfirm::Answer(bool confirmed) {
    auto answer = std::exchange(m_Answer, nullptr);
    if (IsShow) Hide();
    if (answer) answer(confirmed);
}

void PopupStoreConfirm::OnHideClick() {
    Answer(false);
}

void PopupStoreConfirm::OnDestroy() {
    // The store must not wait for ever on a dialog that is gone.
    if (m_Answer) std::exchange(m_Answer, nullptr)(false);
    BasePopup::OnDestroy();
}

}  // namespace Kavro
