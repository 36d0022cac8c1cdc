// Pointer, touch and keyboard state with per-frame edges. The window layer (or a test, or the
// driver) feeds events; the game reads them. Positions are in screen pixels of the 1080x1920
// reference screen with the origin at the bottom left and y up, as the engine's screen space.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputFeed.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Frame boundary: clears this frame's edges; touches that ended are dropped and the rest
    // become stationary. Call before feeding the events of the next frame.
    static void NewFrame();
    static void Reset();

    // Feeding.
    static void FeedPointerMove(Vector2 screenPos);
    static void FeedPointerButton(int button, bool down, Vector2 screenPos);
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 screenPos);
    static void FeedKey(KeyCode key, bool down);
    static void FeedText(const std::string& utf8);
    static void FeedScroll(Vector2 delta);
    // Feeds one recorded event through the matching call above.
    static void Feed(const InputFeed& event);

    // Sees every event fed, before it takes effect; returning false drops the event. A
    // recording keeps what it sees; a replay drops live input so that only its own events
    // reach the game. The hook survives Reset.
    using FeedHook = std::function<bool(const InputFeed&)>;
    static void set_feedHook(FeedHook hook) { s_FeedHook = std::move(hook); }

    // Reading.
    static Vector2 mousePosition() { return s_MousePosition; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta() { return s_Scroll; }
    static int touchCount() { return static_cast<int>(s_Touches.size()); }
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches() { return s_Touches; }
    static bool multiTouchEnabled() { return s_MultiTouch; }
    static void set_multiTouchEnabled(bool on) { s_MultiTouch = on; }
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown() { return s_AnyKeyDown; }
    static const std::string& inputString() { return s_Text; }

private:
    static bool Admit(const InputFeed& event) { return !s_FeedHook || s_FeedHook(event); }

    static constexpr int kButtons = 3;
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    static inline Vector2 s_MousePosition;
    static inline std::array<bool, kButtons> s_Held{};
    static inline std::array<bool, kButtons> s_Down{};
    static inline std::array<bool, kButtons> s_Up{};
    static inline std::array<bool, kKeys> s_KeyHeld{};
    static inline std::array<bool, kKeys> s_KeyDown{};
    static inline std::array<bool, kKeys> s_KeyUp{};
    static inline bool s_AnyKeyDown = false;
    static inline std::vector<Touch> s_Touches;
    static inline bool s_MultiTouch = false;
    static inline std::string s_Text;
    static inline Vector2 s_Scroll;
    static inline FeedHook s_FeedHook;
};

}  // namespace engine
