// The background writer of the analytics files.
#include "platform/sdk/AnalyticsFile.h"

#include "platform/sdk/AnalyticsCollector.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/time/Clock.h"
#include "platform/time/IsoTextCache.h"

namespace engine::sdk {

namespace {

// Appends analytics lines to files from one background thread. Append offers a line to the
// collector, looks up the interned path for its sink and queues both under m_Mutex; Run swaps the
// whole queue out under that lock and writes it with the lock released, so a caller waits for
// other users of the lock but not for the disk. m_Queued and m_Written are running totals of
// lines, and Flush and Pending work from the two. Append and EventLine belong on the main thread,
// because the path and time caches they use have no lock.
struct Line {
    const std::string* path;  // interned: lives as long as the writer
    std::string text;
};

class Writer {
public:
    // Run returns only when the queue is empty, so lines still waiting at exit are written before
    // the join ends.
    ~Writer() {
        {
            // Set under the lock, or the writer could test the flag, miss the change and then
            // sleep through the notification.
            std::lock_guard lock(m_Mutex);
            m_Stop = true;
        }
        m_Wake.notify_all();
        if (m_Thread.joinable()) m_Thread.join();
    }

    // Looks the sink up in a cache that holds for one data folder; a new folder empties the cache
    // but not m_Interned, since queued lines may still point there.
    const std::string* PathOf(std::string_view sink) {
        // Main thread only: the data folder moves only between tests.
        const std::string& folder = Application::persistentDataPath();
        if (folder != m_Folder) {
            m_Folder = folder;
            m_Paths.clear();
        }
        const auto it = m_Paths.find(std::string(sink));
        if (it != m_Paths.end()) return it->second;
        std::lock_guard lock(m_Mutex);
        // A std::set keeps its elements in place while others are added, so this address stays
        // good for every line that carries it.
        const std::string* path =
            &*m_Interned.insert(AnalyticsFile::Folder() + "/" + std::string(sink) + ".jsonl").first;
        m_Paths.emplace(std::string(sink), path);
        return path;
    }

    void Append(const std::string* path, std::string text) {
        bool wake = false;
        {
            std::lock_guard lock(m_Mutex);
            // The thread starts with the first line, so a run that sends none has no writer. The
            // check is made under the lock because Flush reads m_Thread as well.
            if (!m_Thread.joinable()) m_Thread = std::thread([this] { Run(); });
            m_Queue.push_back({path, std::move(text)});
            ++m_Queued;
            // Waking the writer costs the game thread a system call: it wakes by itself a few
            // times a second, and at once only when a burst piles up.
            wake = m_Queue.size() == kWakeAt;
        }
        if (wake) m_Wake.notify_one();
    }

    void Flush() {
        std::unique_lock lock(m_Mutex);
        // Only lines queued before this point are waited for: with 10 queued and 7 written the
        // target is 10, and an eleventh line does not move it.
        const uint64_t target = m_Queued;
        m_FlushWanted = true;
        m_Wake.notify_one();
        // With no thread yet, nothing has been queued and the wait ends at once.
        m_Done.wait(lock, [&] { return m_Written >= target || !m_Thread.joinable(); });
    }

    size_t Pending() {
        std::lock_guard lock(m_Mutex);
        return static_cast<size_t>(m_Queued - m_Written);
    }

private:
    void Run() {
        std::vector<Line> batch;
        for (;;) {
            {
                std::unique_lock lock(m_Mutex);
                m_Wake.wait_for(lock, kPeriod, [&] {
                    return m_Stop || m_FlushWanted || m_Queue.size() >= kWakeAt;
                });
                // Stopping takes effect only on an empty queue; otherwise the remaining lines are
                // written first and the next round returns.
                if (m_Queue.empty() && m_Stop) return;
                m_FlushWanted = false;
                if (m_Queue.empty()) {
                    m_Done.notify_all();
                    continue;
                }
                // The emptied batch goes back as the new queue, so the two vectors trade their
                // storage and the lock is held only for the swap.
                batch.swap(m_Queue);
            }
            Write(batch);
            {
                std::lock_guard lock(m_Mutex);
                // Counts dropped lines too, since Write reports no result; otherwise one
                // unwritable file would leave Flush waiting for good.
                m_Written += batch.size();
            }
            batch.clear();
            m_Done.notify_all();
        }
    }

    // Off the game thread: groups the batch by file, one open and one write per file.
    void Write(const std::vector<Line>& batch) {
        // Comparing pointers is enough because equal paths are interned to one address. Lines for
        // the same file keep the order they were queued in.
        std::map<const std::string*, std::string> byFile;
        for (const Line& l : batch) {
            std::string& out = byFile[l.path];
            out += l.text;
            out.push_back('\n');
        }
        for (const auto& [path, text] : byFile) {
            std::error_code ec;
            std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), ec);
            // Cleared so that the reason given below cannot come from an earlier, unrelated call.
            errno = 0;
            std::FILE* f = std::fopen(path->c_str(), "ab");
            bool ok = f != nullptr;
            if (f) {
                ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
                // Buffered text may reach the disk only at the close, so its result counts as
                // well. fclose stands first in the condition so that the file is closed even after
                // a short write.
                ok = std::fclose(f) == 0 && ok;
            }
            if (ok) continue;
            const std::string why = errno ? std::strerror(errno) : "write failed";
            // The insert succeeds only for a path's first failure, which gives one warning per
            // file; later batches still try to write it.
            if (!m_Failed.insert(*path).second) continue;
            MainThreadDispatcher::Enqueue([p = *path, why] {
                Log::Warning("analytics: cannot write " + p + " (" + why +
                             "); its events are dropped");
            });
        }
    }

    static constexpr size_t kWakeAt = 2048;
    static constexpr std::chrono::milliseconds kPeriod{100};

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_FlushWanted = false;
    std::condition_variable m_Done;
    std::vector<Line> m_Queue;
    uint64_t m_Queued = 0;
    uint64_t m_Written = 0;
    bool m_Stop = false;
    std::thread m_Thread;
    std::set<std::string> m_Interned;  // guarded by m_Mutex for inserts; never erased
    std::set<std::string> m_Failed;    // writer thread only
    // Main thread only.
    std::string m_Folder;
    std::unordered_map<std::string, const std::string*> m_Paths;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

}  // namespace

void AnalyticsFile::Append(std::string_view sink, std::string line) {
    AnalyticsCollector::Offer(sink, line);
    Writer& w = TheWriter();
    w.Append(w.PathOf(sink), std::move(line));
}

void AnalyticsFile::Flush() {
    TheWriter().Flush();
}

size_t AnalyticsFile::Pending() {
    return TheWriter().Pending();
}

JsonLine AnalyticsFile::EventLine(std::string_view name, const SdkParameters& params,
                                  const double* value) {
    JsonLine line;
    line.Add("name", name).AddObject("params", params);
    if (value) {
        line.Add("value", *value);
    } else {
        line.AddRaw("value", "null");
    }
    static IsoTextCache s_Time;  // main thread only
    line.Add("time", s_Time.Of(Clock::UtcNow())).Add("session", Session());
    return line;
}

std::string AnalyticsFile::Folder() {
    return Application::persistentDataPath() + "/analytics";
}

// Counts up once per folder in a run: s_Last answers repeated calls for the same folder, and
// s_Sessions answers a return to an earlier one without touching the file again.
int64_t AnalyticsFile::Session() {
    static std::map<std::string, int64_t> s_Sessions;
    static std::string s_LastData;
    static int64_t s_Last = 0;
    if (s_Last && Application::persistentDataPath() == s_LastData) return s_Last;
    const std::string folder = Folder();
    s_LastData = Application::persistentDataPath();
    if (const auto it = s_Sessions.find(folder); it != s_Sessions.end()) return s_Last = it->second;
    int64_t last = 0;
    const std::string path = folder + "/session.txt";
    // A file holding 4 gives session 5. A missing or unreadable number leaves 0 and a negative one
    // is raised to 0, so both give 1, and s_Last is then nonzero, which marks it as set.
    if (std::ifstream in(path); in) in >> last;
    if (last < 0) last = 0;
    const int64_t session = last + 1;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(path, std::ios::trunc);
    out << session << "\n";
    if (!out) Log::Warning("analytics: cannot write " + path);
    s_Sessions.emplace(folder, session);
    return s_Last = session;
}

}  // namespace engine::sdk
