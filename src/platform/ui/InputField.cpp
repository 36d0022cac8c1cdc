// Editing text from the keyboard.
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace engine::ui {

namespace {

// Edits a UTF-8 string at a caret held as a byte offset, so caret moves and cuts go by whole code
// points. Key presses and typed text pass through set_text, which applies the limit and notifies
// only on a real change. Show copies the text, caret and placeholder state to the graphics. Focus
// brackets an edit: OnSelect saves the text for Escape, and EndEdit reports the result.
size_t PrevBoundary(const std::string& s, size_t i) {
    if (i == 0) return 0;
    // Bytes of the form 10xxxxxx continue a character, so from offset 3 in "aé" this steps back to
    // 1.
    --i;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

size_t NextBoundary(const std::string& s, size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

size_t CountCodepoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string InputField::Clamp(std::string value) const {
    if (characterLimit <= 0) return value;
    size_t i = 0, n = 0;
    while (i < value.size() && n < static_cast<size_t>(characterLimit)) {
        // Cuts between characters: a limit of 2 keeps 3 bytes of "aéb".
        i = NextBoundary(value, i);
        ++n;
    }
    value.resize(i);
    return value;
}

void InputField::SetTextWithoutNotify(std::string value) {
    m_Text = Clamp(std::move(value));
    // The caret must stay within the text, since inserting past the end of a string throws.
    if (m_Caret > m_Text.size()) m_Caret = m_Text.size();
    Show();
}

void InputField::set_text(std::string value) {
    std::string clamped = Clamp(std::move(value));
    // Compared after clamping, so text cut back to the same value notifies nobody.
    if (clamped == m_Text) return;
    SetTextWithoutNotify(std::move(clamped));
    onValueChanged.Invoke(m_Text);
}

void InputField::set_caretPosition(size_t pos) {
    pos = pos > m_Text.size() ? m_Text.size() : pos;
    while (pos > 0 && pos < m_Text.size() &&
           (static_cast<unsigned char>(m_Text[pos]) & 0xC0) == 0x80)
        --pos;
    m_Caret = pos;
    Show();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (EventSystem* es = EventSystem::current())
        es->SetSelectedGameObject(gameObject());
    else
        OnSelect();
}

void InputField::DeactivateInputField() {
    EventSystem* es = EventSystem::current();
    // Clears the selection only if this field holds it, so another object's selection survives.
    if (es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    else
        EndEdit();
}

void InputField::OnSelect() {
    // A repeated select while editing must not overwrite the text saved for Escape.
    if (m_Focused || !IsInteractable()) return;
    m_Focused = true;
    m_Original = m_Text;
    m_Caret = m_Text.size();
    Show();
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::EndEdit() {
    if (!m_Focused) return;
    // Cleared before the callback, so a listener that ends editing again gets no second report.
    m_Focused = false;
    Show();
    onEndEdit.Invoke(m_Text);
}

void InputField::OnPointerClick(PointerEventData& e) {
    ActivateInputField();
    // The caret goes where the tap was.
    Text* t = textComponent.get();
    RectTransform* rt = t ? t->rectTransform() : nullptr;
    // Activation may be refused. The tap position is applied after it because gaining focus moves
    // the caret to the end.
    if (!m_Focused || !rt) return;
    const Vector3 local = rt->cachedWorldInverse().MultiplyPoint3x4(Vector3(e.position));
    set_caretPosition(t->IndexAt(rt->cachedRect, Vector2(local)));
}

void InputField::Insert(const std::string& typed) {
    std::string clean;
    for (size_t i = 0; i < typed.size();) {
        const size_t b = i;
        const char32_t cp = DecodeUtf8(typed, i);
        if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD)
            continue;  // control characters and broken bytes
        // Copies the original bytes; DecodeUtf8 has already moved i past them.
        clean.append(typed, b, i - b);
    }
    if (clean.empty()) return;
    if (characterLimit > 0) {
        // The minimum keeps the unsigned subtraction from wrapping when the text is already over
        // the limit.
        const size_t room = static_cast<size_t>(characterLimit) -
                            std::min(CountCodepoints(m_Text), static_cast<size_t>(characterLimit));
        size_t i = 0, n = 0;
        while (i < clean.size() && n < room) {
            i = NextBoundary(clean, i);
            ++n;
        }
        clean.resize(i);
        if (clean.empty()) return;
    }
    std::string next = m_Text;
    next.insert(m_Caret, clean);
    // Moved before set_text, so its listeners already see the caret after the new text.
    m_Caret += clean.size();
    set_text(std::move(next));
    Show();
}

void InputField::ProcessKeyboard() {
    if (!m_Focused) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Restored before editing ends, so the end reports the old text.
        set_text(m_Original);
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && m_Caret > 0) {
        const size_t from = PrevBoundary(m_Text, m_Caret);
        std::string next = m_Text;
        next.erase(from, m_Caret - from);
        m_Caret = from;
        set_text(std::move(next));
    }
    if (Input::GetKeyDown(KeyCode::Delete) && m_Caret < m_Text.size()) {
        std::string next = m_Text;
        next.erase(m_Caret, NextBoundary(m_Text, m_Caret) - m_Caret);
        set_text(std::move(next));
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) m_Caret = PrevBoundary(m_Text, m_Caret);
    if (Input::GetKeyDown(KeyCode::RightArrow)) m_Caret = NextBoundary(m_Text, m_Caret);
    if (Input::GetKeyDown(KeyCode::Home)) m_Caret = 0;
    if (Input::GetKeyDown(KeyCode::End)) m_Caret = m_Text.size();
    // Comes after the caret keys, so text typed in the same frame goes in at the new position.
    Insert(Input::inputString());
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent.get()) {
        t->text = m_Text;
        // Typed markup is shown as plain characters.
        t->richText = false;
        t->caretIndex = m_Focused ? static_cast<int>(m_Caret) : -1;
    }
    if (Graphic* p = placeholder.get()) p->set_enabled(m_Text.empty());
}

}  // namespace engine::ui
