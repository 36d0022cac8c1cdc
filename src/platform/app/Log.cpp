// Printing and fan-out of log messages.
#include "platform/app/Log.h"

#include <memory>

#include <cstdio>
#include <map>
#include <mutex>

#include "platform/time/Clock.h"
#include "platform/time/IsoTextCache.h"

namespace engine {

namespace {

// Writers take the current set without copying it: a change of hooks makes a new set.
struct Hooks {
    // Guards both the hook set pointer and nextId; it is never held while a hook runs.
    std::mutex mutex;
    std::shared_ptr<const std::map<int, Log::Hook>> hooks =
        std::make_shared<const std::map<int, Log::Hook>>();
    int nextId = 1;
};

Hooks& TheHooks() {
    // Built on first use, so a message logged during another file's static initialisation still
    // finds it.
    static Hooks h;
    return h;
}

// Lower is more severe. The enum's own numbers can't be compared: Exception is 4 yet ranks with
// Error, which is 0.
int Severity(LogType t) {
    switch (t) {
        case LogType::Exception:
        case LogType::Error:
        case LogType::Assert:
            return 0;
        case LogType::Warning:
            return 1;
        case LogType::Log:
            return 2;
    }
    return 2;
}

const char* Prefix(LogType t) {
    switch (Severity(t)) {
        case 0:
            return "E";
        case 1:
            return "W";
        default:
            return "I";
    }
}

}  // namespace

void Log::Info(std::string_view m, SourceLocation w) {
    Write(LogType::Log, m, w);
}
void Log::Warning(std::string_view m, SourceLocation w) {
    Write(LogType::Warning, m, w);
}
void Log::Error(std::string_view m, SourceLocation w) {
    Write(LogType::Error, m, w);
}

bool Log::IsPrinted(LogType type) {
    // With the filter at Warning (1), errors (0) and warnings (1) pass and Log (2) does not.
    return Severity(type) <= Severity(s_Filter);
}

void Log::Write(LogType type, std::string_view message, SourceLocation where) {
    if (s_Printing && IsPrinted(type)) {
        // A string_view need not end in a null, so the length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(type), static_cast<int>(message.size()),
                     message.data());
    }
    std::shared_ptr<const std::map<int, Hook>> hooks;
    {
        // Sharing the pointer keeps this set alive after the lock is gone, so a hook may add or
        // remove hooks without deadlock. A hook removed meanwhile can still get this message.
        std::lock_guard lock(TheHooks().mutex);
        hooks = TheHooks().hooks;
    }
    if (hooks->empty()) return;
    std::string file = where.file_name();
    // Keeps the path from its last "/src/" on: "/a/src/platform/x.cpp" becomes
    // "src/platform/x.cpp".
    if (const auto slash = file.rfind("/src/"); slash != std::string::npos)
        file = file.substr(slash + 1);
    thread_local IsoTextCache t_Time;
    LogMessage msg{std::string(message),
                   file + ":" + std::to_string(where.line()) + " (" + where.function_name() + ")",
                   type, t_Time.Of(Clock::Now())};
    for (const auto& [id, hook] : *hooks) hook(msg);
}

int Log::AddHook(Hook hook) {
    std::lock_guard lock(TheHooks().mutex);
    const int id = TheHooks().nextId++;
    // Changes go into a copy, because writers may be walking the published set without the lock.
    auto next = std::make_shared<std::map<int, Hook>>(*TheHooks().hooks);
    next->emplace(id, std::move(hook));
    TheHooks().hooks = std::move(next);
    return id;
}

void Log::RemoveHook(int id) {
    std::lock_guard lock(TheHooks().mutex);
    auto next = std::make_shared<std::map<int, Hook>>(*TheHooks().hooks);
    // An unknown id erases nothing.
    next->erase(id);
    TheHooks().hooks = std::move(next);
}

}  // namespace engine
