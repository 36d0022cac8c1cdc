// One thread, a queue of tasks by due time.
#include "platform/sdk/SdkTimer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace engine::sdk {

namespace {

using Clock = std::chrono::steady_clock;

// Tasks wait in a map ordered by due time, and a single thread runs them one after another, so a
// slow task delays those behind it. The mutex guards the queue and both flags; m_Wake tells the
// thread that these changed, and m_Idle tells Drain that nothing due is left.
class TimerThread {
public:
    ~TimerThread() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stop = true;
            m_Tasks.clear();
        }
        m_Wake.notify_all();
        // Waits for a task in progress to finish; tasks still queued were dropped above.
        if (m_Thread.joinable()) m_Thread.join();
    }

    void After(double seconds, std::function<void()> task) {
        const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(seconds));
        {
            std::lock_guard lock(m_Mutex);
            // The thread starts with the first task, under the lock, so that two callers cannot
            // both start it.
            if (!m_Thread.joinable()) m_Thread = std::thread([this] { Run(); });
            m_Tasks.emplace(due, std::move(task));
        }
        m_Wake.notify_all();
    }

    void CancelAll() {
        std::lock_guard lock(m_Mutex);
        m_Tasks.clear();
    }

    void Drain() {
        // Taken once, so tasks falling due during the wait do not prolong it. Calling this from a
        // task would never return, since m_Running stays true until that task ends.
        const auto now = Clock::now();
        std::unique_lock lock(m_Mutex);
        m_Idle.wait(
            lock, [&] { return !m_Running && (m_Tasks.empty() || m_Tasks.begin()->first > now); });
    }

private:
    void Run() {
        std::unique_lock lock(m_Mutex);
        while (!m_Stop) {
            if (m_Tasks.empty()) {
                m_Idle.notify_all();
                m_Wake.wait(lock);
                continue;
            }
            // A copy, because CancelAll may erase the entry while wait_until has released the
            // lock.
            const auto due = m_Tasks.begin()->first;
            if (Clock::now() < due) {
                m_Idle.notify_all();
                m_Wake.wait_until(lock, due);
                continue;
            }
            auto task = std::move(m_Tasks.begin()->second);
            m_Tasks.erase(m_Tasks.begin());
            m_Running = true;
            // Run unlocked so that the task can itself call After or CancelAll.
            lock.unlock();
            if (task) task();
            lock.lock();
            m_Running = false;
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    // Tasks with the same due time keep the order they were added in.
    std::multimap<Clock::time_point, std::function<void()>> m_Tasks;
    bool m_Running = false;
    bool m_Stop = false;
    std::thread m_Thread;
};

TimerThread& TheTimer() {
    static TimerThread timer;
    return timer;
}

}  // namespace

void SdkTimer::After(double seconds, std::function<void()> task) {
    TheTimer().After(seconds, std::move(task));
}

void SdkTimer::CancelAll() {
    TheTimer().CancelAll();
}

void SdkTimer::Drain() {
    TheTimer().Drain();
}

}  // namespace engine::sdk
