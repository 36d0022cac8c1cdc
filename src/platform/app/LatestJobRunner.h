// One worker thread that runs the latest job handed to it, for work that must never hold up a
// frame. A job posted while another still waits takes its place; a result is handed back only
// for the last job posted, so an answer about a state that has changed since is never seen.
// The job must read only its own copies: the worker shares nothing else with the main thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

template <typename R>
class LatestJobRunner {
public:
    LatestJobRunner() = default;
    ~LatestJobRunner() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stop = true;
            m_Job = nullptr;
        }
        m_Wake.notify_all();
        if (m_Thread.joinable()) m_Thread.join();
    }
    LatestJobRunner(const LatestJobRunner&) = delete;
    LatestJobRunner& operator=(const LatestJobRunner&) = delete;

    // Queues `job` in place of any that has not started; returns its ticket.
    uint64_t Post(std::function<R()> job) {
        uint64_t ticket;
        {
            std::lock_guard lock(m_Mutex);
            ticket = ++m_Latest;
            m_Job = std::move(job);
            m_JobTicket = ticket;
            m_Result.reset();
            if (!m_Thread.joinable()) m_Thread = std::thread([this] { Work(); });
        }
        m_Wake.notify_all();
        return ticket;
    }
    // Forgets every job posted so far: none of their results will be handed back.
    void Drop() {
        std::lock_guard lock(m_Mutex);
        ++m_Latest;
        m_Job = nullptr;
        m_Result.reset();
    }
    // The last posted job's result once it is done (once: it is handed over), else nothing;
    // with `wait`, blocks until that job is done.
    std::optional<R> Take(bool wait) {
        std::unique_lock lock(m_Mutex);
        if (wait) m_Done.wait(lock, [this] { return m_Result.has_value() || !Waiting(); });
        std::optional<R> out;
        out.swap(m_Result);
        return out;
    }
    // Whether the last posted job has not been handed back yet.
    bool Pending() const {
        std::lock_guard lock(m_Mutex);
        return Waiting() || m_Result.has_value();
    }

private:
    // The last posted job is queued or running.
    bool Waiting() const { return m_Job != nullptr || m_Running == m_Latest; }

    void Work() {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_Stop || m_Job != nullptr; });
            if (m_Stop) return;
            std::function<R()> job = std::move(m_Job);
            m_Job = nullptr;
            m_Running = m_JobTicket;
            lock.unlock();
            std::optional<R> result;
            try {
                result = job();
            } catch (...) {
                // A job that fails answers nothing; the worker goes on with the next.
            }
            lock.lock();
            if (m_Running == m_Latest) m_Result = std::move(result);
            m_Running = 0;
            m_Done.notify_all();
        }
    }

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Done;
    std::thread m_Thread;
    std::function<R()> m_Job;
    uint64_t m_JobTicket = 0;
    uint64_t m_Latest = 0;
    uint64_t m_Running = 0;  // the ticket of the job running now, 0 for none
    std::optional<R> m_Result;
    bool m_Stop = false;
};

}  // namespace engine
