// Where the analytics stand-ins put what they send: one JSON object a line, appended to
// `analytics/<sink>.jsonl` in the data folder by one background writer, so that sending an
// event costs the game thread a string and a lock, never a wait on the disk.
//
// A file that cannot be written (read-only folder, full disk) is reported once per file as a
// warning on the main thread; its lines are dropped and the game goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sdk/JsonLine.h"

namespace engine::sdk {

class AnalyticsFile {
public:
    // Queues `line` (one JSON object, no line end) for `<data folder>/analytics/<sink>.jsonl`.
    static void Append(std::string_view sink, std::string line);
    // Waits until every line queued so far has been written or dropped (quit, tests).
    static void Flush();
    // Lines queued and not yet written.
    static size_t Pending();

    // The number of this run of the program on this data folder (1 on the first), kept in
    // `analytics/session.txt`; read and counted up on the first call for a folder.
    static int64_t Session();
    // A line's common members: "name", "params", "value" (null when the event has none),
    // "time" (UTC, ISO 8601) and "session"; the caller may add more and Finish it.
    static JsonLine EventLine(std::string_view name, const SdkParameters& params,
                              const double* value);
    // `<data folder>/analytics`.
    static std::string Folder();
};

}  // namespace engine::sdk
