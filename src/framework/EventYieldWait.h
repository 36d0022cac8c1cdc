// A wait handle that a timed sequence can await until a named event arrives.
//
// Copies share one flag, so the owner may keep the handle in a map and drop it as soon as it
// clears the flag; a sequence awaiting a copy still sees the change and resumes on the next
// frame.
#pragma once

#include <memory>

#include "platform/time/Wait.h"

namespace Kavro {

class EventYieldWait {
public:
    EventYieldWait() : m_IsKeepWaiting(std::make_shared<bool>(true)) {}

    bool isKeepWaiting() const { return *m_IsKeepWaiting; }
    void set_isKeepWaiting(bool value) { *m_IsKeepWaiting = value; }
    bool keepWaiting() const { return *m_IsKeepWaiting; }

    // `co_await handle;` in a Routine waits while the flag is set.
    operator engine::Wait() const {  // NOLINT: awaitable like the engine's own waits
        return engine::Wait::While([flag = m_IsKeepWaiting] { return *flag; });
    }

private:
    std::shared_ptr<bool> m_IsKeepWaiting;
};

}  // namespace Kavro
