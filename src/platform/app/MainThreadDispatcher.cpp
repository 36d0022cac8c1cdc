// The queue of main-thread work.
#include "platform/app/MainThreadDispatcher.h"

namespace engine {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    // Calling an empty std::function throws, so one never enters the queue.
    if (!action) return;
    std::lock_guard lock(s_Mutex);
    s_Queue.push_back(std::move(action));
}

void MainThreadDispatcher::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(s_Mutex);
        // Taking the whole queue lets the actions run unlocked: one that calls Enqueue would
        // otherwise deadlock on this mutex.
        batch.swap(s_Queue);
    }
    for (auto& a : batch) a();
}

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(s_Mutex);
    s_Queue.clear();
}

size_t MainThreadDispatcher::PendingCount() {
    std::lock_guard lock(s_Mutex);
    return s_Queue.size();
}

}  // namespace engine
