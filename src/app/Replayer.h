// Plays a recording back: feeds its events at their frames, drops live input, and compares the
// state checksum after every frame with the recorded one; the first frame that differs is
// where the replay diverged.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/RecordFile.h"
#include "app/StateDigest.h"

namespace engine {
class Scene;
}

namespace app {

class Replayer {
public:
    // Null, with the reason in `error`, when the file is missing or broken.
    static std::unique_ptr<Replayer> Load(const std::string& path, std::string& error);
    ~Replayer();
    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    const RecordHeader& header() const { return m_Contents.header; }
    // The frame the recorded run ended at (or its last recorded frame, when it did not end).
    int64_t endFrame() const { return m_EndFrame; }
    bool complete() const { return m_Contents.endFrame.has_value(); }

    void Attach(engine::Scene& scene);
    // True once the replay has nothing more to play: it reached the recorded end (then the
    // events recorded after the last frame have been fed and the final checksum compared) or it
    // diverged. Call before each frame.
    bool Done();
    // Live input reaches the game again.
    void Detach();

    std::optional<int64_t> divergedAt() const { return m_DivergedAt; }
    // Notes that the game asked to quit before the recorded end.
    void QuitEarly();
    // One JSON line: {"ok":true,"frames":N,...} or {"ok":false,"error":"...","frame":F}.
    std::string ResultLine() const;
    // The same kind of line for a replay that could not start: {"ok":false,"error":"..."}.
    static std::string FailureLine(const std::string& error);

private:
    Replayer() = default;
    void FeedDue();
    void Check(int64_t frame, uint32_t expected, bool final);

    RecordFile::Contents m_Contents;
    StateDigest::Hash m_Hash = StateDigest::kLatest;
    std::string m_Path;
    engine::Scene* m_Scene = nullptr;
    size_t m_Next = 0;
    int64_t m_EndFrame = 0;
    bool m_Feeding = false;
    bool m_Ended = false;
    bool m_QuitEarly = false;
    std::optional<int64_t> m_DivergedAt;
};

}  // namespace app
