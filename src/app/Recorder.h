// Writes a recording while the game runs: every input event at the level where it is fed to
// Input (so window input and driver input are kept alike), every pause and clock change, and
// the state checksum after each frame.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/RecordFile.h"

namespace engine {
class Scene;
}

namespace app {

class Recorder {
public:
    static constexpr size_t kSumsPerLine = 30;

    // Null, with the reason in `error`, when the file cannot be written.
    static std::unique_ptr<Recorder> Open(const std::string& path, const RecordHeader& header,
                                          std::string& error);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Starts seeing the game's input, frames, pauses and clock changes.
    void Attach(engine::Scene& scene);
    // Writes the end line with the final checksum and stops recording; the run's quit step
    // comes after this.
    void Finish();

private:
    Recorder() = default;
    void Write(const std::string& line);
    void Note(RecordEvent event);
    void FlushMove();
    void FlushSums();

    std::FILE* m_File = nullptr;
    std::string m_Path;
    engine::Scene* m_Scene = nullptr;
    std::optional<RecordEvent> m_PendingMove;  // pointer moves within a frame: the last counts
    std::vector<uint32_t> m_Sums;
    int64_t m_FirstSumFrame = 1;
    bool m_Finished = false;
};

}  // namespace app
