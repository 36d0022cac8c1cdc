// The shared wait objects.
#include "framework/WaitFor.h"

namespace Kavro {

// Builds each wait on first request and keeps it for the rest of the program: two single waits in
// function-local statics, timed ones in a map keyed by duration. The callback sequence takes its
// wait from that same map.
std::unordered_map<float, engine::Wait>& WaitFor::TimeInterval() {
    static std::unordered_map<float, engine::Wait> _timeInterval = [] {
        std::unordered_map<float, engine::Wait> m;
        m.reserve(100);
        return m;
    }();
    return _timeInterval;
}

const engine::Wait& WaitFor::EndOfFrame() {
    static const engine::Wait _endOfFrame = engine::Wait::EndOfFrame();
    return _endOfFrame;
}

const engine::Wait& WaitFor::FixedUpdate() {
    static const engine::Wait _fixedUpdate = engine::Wait::NextFrame();
    return _fixedUpdate;
}

const engine::Wait& WaitFor::Seconds(float seconds) {
    auto& map = TimeInterval();
    auto it = map.find(seconds);
    // References to unordered_map elements survive rehashing, so waits handed out earlier stay
    // valid as new durations are added.
    if (it == map.end()) it = map.emplace(seconds, engine::Wait::Seconds(seconds)).first;
    return it->second;
}

engine::Routine WaitFor::Seconds(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

}  // namespace Kavro
