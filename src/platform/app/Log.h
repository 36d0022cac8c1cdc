// The engine log: Log, Warning and Error messages, a filter on what is printed, and hooks that
// see every message with its origin, type and local time.
#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogMessage {
    std::string condition;
    std::string stackTrace;  // "file:line (function)" of the call
    LogType type = LogType::Log;
    std::string localTime;  // ISO 8601 local time of the engine clock
};

class Log {
public:
    using Hook = std::function<void(const LogMessage&)>;

    static void Info(std::string_view message,
                     std::source_location where = std::source_location::current());
    static void Warning(std::string_view message,
                        std::source_location where = std::source_location::current());
    static void Error(std::string_view message,
                      std::source_location where = std::source_location::current());
    static void Write(LogType type, std::string_view message, std::source_location where);

    // Messages less severe than this are not printed; hooks still see them.
    static void set_filterLogType(LogType type) { s_Filter = type; }
    static LogType filterLogType() { return s_Filter; }
    static bool IsPrinted(LogType type);
    // Printing can be turned off (tests that expect errors, the driver's quiet mode).
    static void set_printing(bool on) { s_Printing = on; }

    static int AddHook(Hook hook);
    static void RemoveHook(int id);

private:
    static inline LogType s_Filter = LogType::Warning;
    static inline bool s_Printing = true;
};

}  // namespace engine
