// A one-line text entry: it takes the keyboard while selected (typed text, Backspace, Delete,
// arrows, Home, End), shows a caret, shows its placeholder while empty, and reports the text
// when editing ends (Enter, a tap elsewhere, or Esc, which first restores the text it had).
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine::ui {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // in characters; 0 for none
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return m_Text; }
    void set_text(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const { return m_Focused; }
    // Byte offset of the caret in the text.
    size_t caretPosition() const { return m_Caret; }
    void set_caretPosition(size_t pos);

    // Takes the keyboard focus through the event system (the caret goes to the end; a tap
    // puts it where the tap was).
    void ActivateInputField();
    // Ends editing and gives the focus up.
    void DeactivateInputField();
    // Reads this frame's keys and typed text; the event system calls it while focused.
    void ProcessKeyboard();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Start() override { Show(); }
    void OnDisable() override;

private:
    std::string Clamp(std::string value) const;
    void Insert(const std::string& typed);
    void EndEdit();
    void Show();

    std::string m_Text;
    std::string m_Original;
    size_t m_Caret = 0;
    bool m_Focused = false;
};

}  // namespace engine::ui
