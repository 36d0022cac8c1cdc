// The engine log: Log, Warning and Error messages, a filter on what is printed, and hooks that
// see every message with its origin, type and local time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#if __has_include(<source_location>)
#include <source_location>
#endif

namespace engine {

// Where a message was logged. Compilers whose library lacks std::source_location (clang 14 over
// GCC 12's library, which the fuzz build uses) get the same three facts from the builtins.
#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
struct SourceLocation {
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            int line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }
    constexpr const char* file_name() const { return m_File; }
    constexpr unsigned line() const { return static_cast<unsigned>(m_Line); }
    constexpr const char* function_name() const { return m_Function; }
    const char* m_File = "";
    int m_Line = 0;
    const char* m_Function = "";
};
#endif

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

    static void Info(std::string_view message, SourceLocation where = SourceLocation::current());
    static void Warning(std::string_view message, SourceLocation where = SourceLocation::current());
    static void Error(std::string_view message, SourceLocation where = SourceLocation::current());
    static void Write(LogType type, std::string_view message, SourceLocation where);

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
