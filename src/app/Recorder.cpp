// Recording a run.
#include "app/Recorder.h"

#include "app/GameStep.h"
#include "app/StateDigest.h"
#include "platform/app/Log.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace app {

namespace {
// An event of the frame about to run.
RecordEvent Now(RecordEvent::Kind kind) {
    RecordEvent e;
    // The count of completed frames is the stamp: an event arriving after frame 10 gets 10, and a
    // replay feeds it just before the next frame runs.
    e.frame = engine::Time::frameCount();
    e.kind = kind;
    return e;
}
}  // namespace

std::unique_ptr<Recorder> Recorder::Open(const std::string& path, const RecordHeader& header,
                                         std::string& error) {
    // Opening with "w" empties an existing file at once, so recording to the same path replaces
    // the earlier recording.
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        error = "cannot write the recording " + path;
        return nullptr;
    }
    std::unique_ptr<Recorder> r(new Recorder());
    r->m_File = f;
    r->m_Path = path;
    // Frame sums are computed with StateDigest's default, so the format number in the header must
    // stand for the latest kind. Changing one without the other stops the build.
    static_assert(StateDigest::OfFormat(RecordFile::kFormat) == StateDigest::kLatest);
    r->Write(RecordFile::HeaderLine(header));
    return r;
}

Recorder::~Recorder() {
    // Covers runs that end without the quit step. Finish still uses the scene, so an attached
    // scene must outlive the recorder or its Finish call.
    if (!m_Finished) Finish();
    if (m_File) std::fclose(m_File);
}

void Recorder::Attach(engine::Scene& scene) {
    m_Scene = &scene;
    // The first sum is taken after the next frame completes; attached at frame 0, the sums start
    // at 1.
    m_FirstSumFrame = engine::Time::frameCount() + 1;
    // This hook and the observer below hold `this`, so they have to be removed before the recorder
    // is destroyed; Finish does that.
    engine::Input::set_feedHook([this](const engine::InputFeed& in) {
        RecordEvent e = Now(RecordEvent::Kind::Input);
        e.input = in;
        Note(std::move(e));
        return true;
    });
    GameStep::Observer o;
    // A waiting move is written before its frame runs, which keeps it ahead of that frame's sum in
    // the file.
    o.beforeFrame = [this] { FlushMove(); };
    o.afterFrame = [this] {
        m_Sums.push_back(StateDigest::ForFrame(*m_Scene, engine::Time::frameCount()));
        if (m_Sums.size() >= kSumsPerLine) FlushSums();
    };
    o.paused = [this](bool pause) {
        RecordEvent e = Now(RecordEvent::Kind::Pause);
        e.pause = pause;
        Note(std::move(e));
    };
    o.clockSet = [this](const ClockSetting& s) {
        RecordEvent e = Now(RecordEvent::Kind::ClockSet);
        e.clock = s;
        Note(std::move(e));
    };
    o.clockAdvanced = [this](double seconds) {
        RecordEvent e = Now(RecordEvent::Kind::ClockAdvance);
        e.advance = seconds;
        Note(std::move(e));
    };
    o.quitting = [this] { Finish(); };
    GameStep::set_observer(std::move(o));
}

void Recorder::Finish() {
    if (m_Finished) return;
    m_Finished = true;
    // A recorder that was never attached has set no hooks and has no state to sum, so its file
    // gets no end line.
    if (!m_Scene) return;
    engine::Input::set_feedHook({});
    GameStep::ClearObserver();
    // What is still held back goes out first, so that the end line is the last one.
    FlushMove();
    FlushSums();
    Write(RecordFile::EndLine(engine::Time::frameCount(), StateDigest::Compute(*m_Scene)));
    engine::Log::Info("recorded " + std::to_string(engine::Time::frameCount()) + " frames to " +
                      m_Path);
}

void Recorder::Note(RecordEvent event) {
    const bool move = event.kind == RecordEvent::Kind::Input &&
                      event.input.kind == engine::InputFeed::Kind::PointerMove;
    // A newer move in the same frame replaces the waiting one. Moves A and B followed by a button
    // press are written as B, then the press, because other events flush the move first and so
    // keep the order.
    if (move && m_PendingMove && m_PendingMove->frame == event.frame) {
        m_PendingMove = std::move(event);
        return;
    }
    FlushMove();
    if (move) {
        m_PendingMove = std::move(event);
        return;
    }
    Write(RecordFile::EventLine(event));
}

void Recorder::FlushMove() {
    if (!m_PendingMove) return;
    Write(RecordFile::EventLine(*m_PendingMove));
    m_PendingMove.reset();
}

void Recorder::FlushSums() {
    if (m_Sums.empty()) return;
    Write(RecordFile::SumsLine(m_FirstSumFrame, m_Sums));
    // Moves on by the sums just written: after frames 1 to 30 the next line starts at 31.
    m_FirstSumFrame += static_cast<int64_t>(m_Sums.size());
    m_Sums.clear();
}

void Recorder::Write(const std::string& line) {
    if (!m_File) return;
    // Flushing after each line is what leaves a usable file after a crash. On a failure the file
    // is closed and set to null, so later writes do nothing and the game runs on.
    if (std::fputs(line.c_str(), m_File) < 0 || std::fputc('\n', m_File) < 0 ||
        std::fflush(m_File) != 0) {
        engine::Log::Error("cannot write the recording " + m_Path + ": recording stops here");
        std::fclose(m_File);
        m_File = nullptr;
    }
}

}  // namespace app
