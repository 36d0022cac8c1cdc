// Work handed to the main thread from other threads (SDK callbacks): queued under a lock,
// run in order during the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    static void Enqueue(std::function<void()> action);
    // Runs everything queued so far; actions queued while running wait for the next call.
    static void RunPending();
    static size_t PendingCount();
    // Drops what is queued (tests, between cases).
    static void Clear();

private:
    static inline std::mutex s_Mutex;
    static inline std::vector<std::function<void()>> s_Queue;
};

}  // namespace engine
