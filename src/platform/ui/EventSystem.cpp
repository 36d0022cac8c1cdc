// Pointer, focus and shortcut routing.
#include "platform/ui/EventSystem.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardArea.h"
#include "platform/ui/KeyboardFocus.h"

namespace engine::ui {

namespace {

// Turns each frame's pointer and key state into calls on UI objects. Process brings the canvases
// up to date, raycasts at the pointer, then runs Press, Drag and Release in that order, so a mouse
// button that goes down and up within one frame is still a whole tap. Between frames m_Press and
// m_Drag hold who took the press and the drag; Release and CancelPress both finish through
// EndPress, which clears them. The wheel and the keys come last. Handlers may call back in, so the
// press state is read again after they run.
struct PointerState {
    Vector2 position;
    bool down = false, up = false, present = true;
};

// The first touch wins over the mouse, which is read only while no finger is down. Ended and
// Canceled both count as up, so either one ends the press.
PointerState ReadPointer() {
    PointerState p;
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        p.position = t.position;
        p.down = t.phase == TouchPhase::Began;
        p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        return p;
    }
    p.position = Input::mousePosition();
    p.down = Input::GetMouseButtonDown(0);
    p.up = Input::GetMouseButtonUp(0);
    return p;
}

}  // namespace

// FindHandler climbs to parents, so the result is compared with go: if only a parent handles T,
// nothing is sent. On go itself just the first active component with T gets the call.
template <typename T, typename F>
static void Send(GameObject* go, F&& call) {
    T* h = nullptr;
    if (go && EventSystem::FindHandler<T>(go, &h) == go) call(*h);
}

void EventSystem::OnEnable() {
    s_Current = this;
}

void EventSystem::OnDisable() {
    // Needed while the state is still intact, so the pressed object gets its up and a running drag
    // its end.
    CancelPress();
    // Another EventSystem may have been enabled since and become current; it must stay so.
    if (s_Current.get() == this) s_Current = nullptr;
}

void EventSystem::set_inputEnabled(bool on) {
    if (!on) CancelPress();
    m_InputEnabled = on;
}

bool EventSystem::IsPointerOverGameObject() const {
    // With UI input off an overlay has the whole screen: nothing under it may take a tap.
    if (!m_InputEnabled) return true;
    // A caller may ask before Process has run in this frame, and Raycast reads the result of the
    // last update.
    CanvasUpdater::UpdateIfStale();
    return CanvasUpdater::Raycast(ReadPointer().position) != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = m_Selected.get();
    if (old == go) return;
    // Stored before the callbacks, so a handler that selects something else works on the new
    // state. The second check then keeps OnSelect from an object that OnDeselect has already
    // replaced.
    m_Selected = go;
    if (old) Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go && m_Selected.get() == go)
        Send<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    // Runs even with input off, so layout and draw order stay current; the raycasts below depend
    // on it.
    CanvasUpdater::Update();
    const PointerState p = ReadPointer();
    if (!m_InputEnabled) {
        CancelPress();
        return;
    }
    GameObject* hit = CanvasUpdater::Raycast(p.position);
    m_Pointer.delta = p.position - m_Pointer.position;
    m_Pointer.position = p.position;
    m_Pointer.pointerEnter = hit;
    if (p.down) {
        KeyboardFocus::HideRing();
        // The pointer may have jumped here from where the last finger lifted. A drag without
        // threshold starts in this same frame and would receive that jump as movement.
        m_Pointer.delta = {};
        Press(hit);
    }
    if (m_Pressing) Drag();
    // Drag's handlers may have cancelled the press, hence the second look at m_Pressing. The
    // raycast is repeated because handlers have run since the first one.
    if (p.up && m_Pressing) Release(CanvasUpdater::Raycast(p.position));
    const Vector2 wheel = Input::mouseScrollDelta();
    if ((wheel.x != 0 || wheel.y != 0) && hit) {
        m_Pointer.scrollDelta = wheel;
        IScrollHandler* h = nullptr;
        // Unlike Send, this calls a handler on a parent too, so the wheel over a list item reaches
        // the list around it.
        if (FindHandler<IScrollHandler>(hit, &h)) h->OnScroll(m_Pointer);
        m_Pointer.scrollDelta = {};
    }
    Keyboard();
}

void EventSystem::Press(GameObject* hit) {
    m_Pointer.pressPosition = m_Pointer.position;
    m_Pointer.eligibleForClick = true;
    m_Pointer.dragging = false;
    IPointerDownHandler* down = nullptr;
    GameObject* press = FindHandler<IPointerDownHandler>(hit, &down);
    if (press) down->OnPointerDown(m_Pointer);
    // With no down handler the click handler's object takes the press, which lets Release compare
    // it with the click target.
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    m_Press = press;
    m_Pointer.pointerPress = press;
    GameObject* drag = FindHandler<IDragHandler>(hit);
    m_Drag = drag;
    m_Pointer.pointerDrag = drag;
    Send<IInitializePotentialDragHandler>(drag,
                                          [&](auto& h) { h.OnInitializePotentialDrag(m_Pointer); });
    // Pressing anything but the focused field takes the focus away from it.
    SetSelectedGameObject(FindHandler<ISelectHandler>(hit));
    // Set even when nothing was hit: the press is then tracked to its release with no receiver.
    m_Pressing = true;
}

void EventSystem::Drag() {
    GameObject* drag = m_Drag.get();
    if (!drag) return;
    if (!m_Pointer.dragging) {
        const float moved = (m_Pointer.position - m_Pointer.pressPosition).magnitude();
        // Measured from the press point, so slow movement adds up. With a threshold of 10, going
        // from (100,100) to (106,107) is about 9.2 and waits; (106,108) is exactly 10 and starts
        // the drag.
        if (m_Pointer.useDragThreshold && moved < pixelDragThreshold) return;
        m_Pointer.dragging = true;
        Send<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(m_Pointer); });
        // A drag that another object takes cancels the press: no click after scrolling.
        GameObject* press = m_Press.get();
        // When one object takes both press and drag it keeps the press, and can still be clicked
        // on release.
        if (press && press != drag) {
            Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(m_Pointer); });
            m_Press = nullptr;
            m_Pointer.pointerPress = nullptr;
            m_Pointer.eligibleForClick = false;
        }
    }
    // m_Drag is read anew because OnBeginDrag or OnPointerUp may have switched input off, which
    // clears it through EndPress.
    if (m_Pointer.delta.x != 0 || m_Pointer.delta.y != 0)
        if (GameObject* d = m_Drag.get())
            Send<IDragHandler>(d, [&](auto& h) { h.OnDrag(m_Pointer); });
}

void EventSystem::Release(GameObject* hit) {
    GameObject* press = m_Press.get();
    if (press) Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(m_Pointer); });
    // Both ends are resolved to their handler, so pressing a button's label and releasing on its
    // icon still clicks the button. Up is sent before click.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    if (press && press == clickTarget && m_Pointer.eligibleForClick)
        Send<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(m_Pointer); });
    EndPress();
}

void EventSystem::CancelPress() {
    // Makes repeated calls harmless; Process calls this every frame while input is off.
    if (!m_Pressing) return;
    if (GameObject* press = m_Press.get())
        Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(m_Pointer); });
    EndPress();
}

void EventSystem::EndPress() {
    // OnEndDrag goes out only if OnBeginDrag did, and before the fields are cleared, so the
    // handler still sees the drag's data.
    if (GameObject* drag = m_Drag.get(); drag && m_Pointer.dragging)
        Send<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(m_Pointer); });
    m_Pressing = false;
    m_Pointer.dragging = false;
    m_Press = nullptr;
    m_Drag = nullptr;
    m_Pointer.pointerPress = m_Pointer.pointerDrag = nullptr;
}

void EventSystem::Keyboard() {
    if (GameObject* sel = m_Selected.get()) {
        InputField* field = nullptr;
        // The field must sit on the selected object itself and be editing; a selected but idle
        // field leaves the keys to the code below.
        if (FindHandler<InputField>(sel, &field) == sel && field->isFocused()) {
            field->ProcessKeyboard();
            return;  // Esc and Enter belong to the field while it edits
        }
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        if (Button* b = TopmostShortcut(Button::Shortcut::Cancel))
            b->Press();
        else
            onCancel.Invoke();
    }
    if (Input::GetKeyDown(KeyCode::Tab))
        KeyboardFocus::MoveFocus(Input::GetKey(KeyCode::LeftShift) ? KeyboardFocus::Move::Previous
                                                                   : KeyboardFocus::Move::Next);
    // Looked up after Tab has moved the focus, so arrows pressed in the same frame go to the new
    // holder.
    KeyboardArea* area = KeyboardFocus::AreaWithFocus();
    static constexpr std::pair<KeyCode, KeyboardFocus::Move> kArrows[] = {
        {KeyCode::LeftArrow, KeyboardFocus::Move::Left},
        {KeyCode::RightArrow, KeyboardFocus::Move::Right},
        {KeyCode::UpArrow, KeyboardFocus::Move::Up},
        {KeyCode::DownArrow, KeyboardFocus::Move::Down}};
    for (const auto& [key, move] : kArrows) {
        if (!Input::GetKeyDown(key)) continue;
        if (area)
            area->AreaMove(move);
        else
            KeyboardFocus::MoveFocus(move);
    }
    const bool enter = Input::GetKeyDown(KeyCode::Return);
    if (area && (enter || Input::GetKeyDown(KeyCode::Space))) {
        area->AreaSubmit();
        return;
    }
    // Space with no focused button does nothing, while Enter falls back to the Submit button and
    // then onSubmit. Returning here keeps Space and Enter in one frame from pressing twice.
    if (Input::GetKeyDown(KeyCode::Space) && KeyboardFocus::PressFocused()) return;
    if (enter) {
        if (KeyboardFocus::PressFocused()) return;
        if (Button* b = TopmostShortcut(Button::Shortcut::Submit))
            b->Press();
        else
            onSubmit.Invoke();
    }
}

Button* EventSystem::TopmostShortcut(Button::Shortcut which) const {
    const auto& order = CanvasUpdater::drawOrder();
    // Walks from front to back, so the first match is the topmost.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = it->graphic.get();
        if (!g) continue;
        auto* b = g->gameObject()->GetComponent<Button>();
        if (!b || b->shortcut != which || !b->IsInteractable() || !it->blocksRaycasts) continue;
        // Only a button the player could tap: nothing above it at its centre.
        const Rect r = it->rt->cachedRect;
        // The centre's world x and y serve directly as the screen point. The raycast may hit the
        // button's own label, so the hit is resolved to its click handler; a popup over the centre
        // resolves to something else and the search goes on.
        const Vector3 centre = it->rt->cachedWorld().MultiplyPoint3x4(Vector3(r.center()));
        if (FindHandler<IPointerClickHandler>(CanvasUpdater::Raycast(Vector2(centre))) ==
            b->gameObject())
            return b;
    }
    return nullptr;
}

}  // namespace engine::ui
