// The recording format: JSON lines. The first line is the header (seed, clock, version and the
// data folder's files); then, in order, every input event, pause and clock change with the frame
// that saw it, the state checksum of every frame in groups, and an end line with the frame
// count and the final checksum. Each line is written as it happens, so a run that crashes still
// leaves a record of everything up to the crash.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ClockSetting.h"
#include "app/DataSnapshot.h"
#include "platform/input/InputFeed.h"

namespace app {

struct RecordHeader {
    std::string version;
    uint32_t seed = 0;
    ClockSetting clock;
    // Who measured text, which the UI's layout follows: "sdl" (a window, or the driver's
    // off-screen renderer) or "null" (plain headless runs). A replay measures the same way.
    std::string renderer = "null";
    DataSnapshot data;
    // What the file's checksums are (StateDigest::OfFormat): 1, FNV-1a sums of the state's
    // bytes; 2, XXH3 sums of the same bytes; 3, XXH3 sums over each object's own hash. A
    // recording is always written in the latest format, and read in any.
    static constexpr int kLatestFormat = 3;
    int format = kLatestFormat;
};

struct RecordEvent {
    enum class Kind { Input, Pause, ClockSet, ClockAdvance };
    int64_t frame = 0;  // frames completed before the event: the next frame sees it
    Kind kind = Kind::Input;
    engine::InputFeed input;
    bool pause = false;
    ClockSetting clock;
    double advance = 0.0;
};

class RecordFile {
public:
    static constexpr int kFormat = RecordHeader::kLatestFormat;
    static constexpr int kOldestFormat = 1;

    static std::string HeaderLine(const RecordHeader& header);
    static std::string EventLine(const RecordEvent& event);
    // Checksums of the frames `firstFrame`, `firstFrame + 1`, ...
    static std::string SumsLine(int64_t firstFrame, const std::vector<uint32_t>& sums);
    static std::string EndLine(int64_t frames, uint32_t sum);

    struct Contents {
        RecordHeader header;
        std::vector<RecordEvent> events;   // in recorded order
        std::map<int64_t, uint32_t> sums;  // frame -> checksum after that frame
        std::optional<int64_t> endFrame;   // missing when the recorded run did not end
        uint32_t endSum = 0;
    };
    // Fails with the line at fault. A broken last line (a run cut off while writing) is dropped
    // with a warning.
    static std::optional<Contents> Read(const std::string& path, std::string& error);
};

}  // namespace app
