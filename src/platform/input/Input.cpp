// Input state and its per-frame edges.
#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

// Holds the pointer, touch and keyboard state that the game polls, kept as held flags plus edges
// that last one frame. The order is NewFrame, then the Feed calls, then reading; clearing after
// feeding would lose the edges. Each Feed call first offers its event to the hook, if one is set,
// and changes nothing when it is refused. Held flags outlast the frame, and edges come from
// comparing an event with them.
void Input::NewFrame() {
    s_Down.fill(false);
    s_Up.fill(false);
    s_KeyDown.fill(false);
    s_KeyUp.fill(false);
    s_AnyKeyDown = false;
    s_Text.clear();
    s_Scroll = {};
    std::erase_if(s_Touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s_Touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

// NewFrame clears the edges, text and scroll, so only what outlasts a frame is cleared here.
void Input::Reset() {
    s_Held.fill(false);
    s_KeyHeld.fill(false);
    s_Touches.clear();
    s_MousePosition = {};
    s_MultiTouch = false;
    NewFrame();
}

void Input::FeedPointerMove(Vector2 p) {
    if (s_FeedHook && !Admit(InputFeed::PointerMoveTo(p))) return;
    s_MousePosition = p;
}

// Edges need a change of state, so a repeated press raises no second s_Down. A press and release
// within one frame leave both edges set and the button not held. The position is taken even when
// the button is out of range.
void Input::FeedPointerButton(int button, bool down, Vector2 p) {
    if (s_FeedHook && !Admit(InputFeed::Button(button, down, p))) return;
    s_MousePosition = p;
    if (button < 0 || button >= kButtons) return;
    const auto b = static_cast<size_t>(button);
    if (down && !s_Held[b]) s_Down[b] = true;
    if (!down && s_Held[b]) s_Up[b] = true;
    s_Held[b] = down;
    if (down) s_AnyKeyDown = true;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 p) {
    if (s_FeedHook && !Admit(InputFeed::TouchAt(fingerId, phase, p))) return;
    auto it = std::find_if(s_Touches.begin(), s_Touches.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    if (phase == TouchPhase::Began) {
        // With multi-touch off, a second finger is ignored while another touch is listed. Its
        // later moves and end find no entry and are dropped too.
        if (!s_MultiTouch && !s_Touches.empty() && it == s_Touches.end()) return;
        if (it == s_Touches.end()) {
            s_Touches.push_back(Touch{fingerId, p, {}, TouchPhase::Began});
        } else {
            *it = Touch{fingerId, p, {}, TouchPhase::Began};
        }
        return;
    }
    if (it == s_Touches.end()) return;
    it->deltaPosition = p - it->position;
    it->position = p;
    // A touch that began this frame keeps reporting Began until the frame ends, unless it ends.
    if (phase == TouchPhase::Moved && it->phase == TouchPhase::Began) return;
    // An ended touch stays listed with its final phase until NewFrame removes it, so readers get
    // to see the end.
    it->phase = phase;
}

void Input::FeedKey(KeyCode key, bool down) {
    if (s_FeedHook && !Admit(InputFeed::KeyPress(key, down))) return;
    const auto k = static_cast<size_t>(key);
    if (k >= kKeys) return;
    // A key reported down again while held, as with auto-repeat, raises no new edge.
    if (down && !s_KeyHeld[k]) {
        s_KeyDown[k] = true;
        s_AnyKeyDown = true;
    }
    if (!down && s_KeyHeld[k]) s_KeyUp[k] = true;
    s_KeyHeld[k] = down;
}

void Input::FeedText(const std::string& utf8) {
    if (s_FeedHook && !Admit(InputFeed::Typed(utf8))) return;
    s_Text += utf8;
}

void Input::FeedScroll(Vector2 d) {
    if (s_FeedHook && !Admit(InputFeed::ScrollBy(d))) return;
    s_Scroll += d;
}

// Goes through the public calls, so a replayed event meets the hook as well; a hook that drops
// live input must let the replay's own events pass.
void Input::Feed(const InputFeed& e) {
    switch (e.kind) {
        case InputFeed::Kind::PointerMove:
            FeedPointerMove(e.position);
            break;
        case InputFeed::Kind::PointerButton:
            FeedPointerButton(e.button, e.down, e.position);
            break;
        case InputFeed::Kind::Touch:
            FeedTouch(e.button, e.phase, e.position);
            break;
        case InputFeed::Kind::Key:
            FeedKey(e.key, e.down);
            break;
        case InputFeed::Kind::Text:
            FeedText(e.text);
            break;
        case InputFeed::Kind::Scroll:
            FeedScroll(e.position);
            break;
    }
}

bool Input::GetMouseButton(int b) {
    return b >= 0 && b < kButtons && s_Held[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < kButtons && s_Down[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < kButtons && s_Up[static_cast<size_t>(b)];
}

// An index out of range gives a default Touch, whose phase is Began and finger id 0. Check
// touchCount first, as that looks like a real touch.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return s_Touches[static_cast<size_t>(index)];
}

// The cast to an unsigned type turns a negative code into a huge one, so one comparison covers
// both ends.
bool Input::GetKey(KeyCode k) {
    return static_cast<size_t>(k) < kKeys && s_KeyHeld[static_cast<size_t>(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    return static_cast<size_t>(k) < kKeys && s_KeyDown[static_cast<size_t>(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return static_cast<size_t>(k) < kKeys && s_KeyUp[static_cast<size_t>(k)];
}

}  // namespace engine
