// Printing and fan-out of log messages.
#include "platform/app/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "platform/time/Clock.h"

namespace engine {

namespace {

struct Hooks {
    std::mutex mutex;
    std::map<int, Log::Hook> hooks;
    int nextId = 1;
};

Hooks& TheHooks() {
    static Hooks h;
    return h;
}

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
    return Severity(type) <= Severity(s_Filter);
}

void Log::Write(LogType type, std::string_view message, SourceLocation where) {
    if (s_Printing && IsPrinted(type)) {
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(type), static_cast<int>(message.size()),
                     message.data());
    }
    std::map<int, Hook> hooks;
    {
        std::lock_guard lock(TheHooks().mutex);
        if (TheHooks().hooks.empty()) return;
        hooks = TheHooks().hooks;
    }
    std::string file = where.file_name();
    if (const auto slash = file.rfind("/src/"); slash != std::string::npos)
        file = file.substr(slash + 1);
    LogMessage msg{std::string(message),
                   file + ":" + std::to_string(where.line()) + " (" + where.function_name() + ")",
                   type, Clock::Now().ToIsoString()};
    for (auto& [id, hook] : hooks) hook(msg);
}

int Log::AddHook(Hook hook) {
    std::lock_guard lock(TheHooks().mutex);
    const int id = TheHooks().nextId++;
    TheHooks().hooks.emplace(id, std::move(hook));
    return id;
}

void Log::RemoveHook(int id) {
    std::lock_guard lock(TheHooks().mutex);
    TheHooks().hooks.erase(id);
}

}  // namespace engine
