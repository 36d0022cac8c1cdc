// Playing a recording back.
#include "app/Replayer.h"

#include <nlohmann/json.hpp>

#include "app/GameStep.h"
#include "app/StateDigest.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace app {

std::unique_ptr<Replayer> Replayer::Load(const std::string& path, std::string& error) {
    auto contents = RecordFile::Read(path, error);
    if (!contents) return nullptr;
    std::unique_ptr<Replayer> r(new Replayer());
    r->m_Contents = std::move(*contents);
    r->m_Path = path;
    const auto& c = r->m_Contents;
    // The checksum is chosen by the file's own format, so an old recording is compared with sums
    // made the way it was recorded.
    r->m_Hash = StateDigest::OfFormat(c.header.format);
    if (c.endFrame) {
        r->m_EndFrame = *c.endFrame;
    } else {
        // Without an end line the last known frame is used. The map is sorted, so its last key is
        // the highest frame: sums up to 90 and a last event at 93 give an end at 93.
        if (!c.sums.empty()) r->m_EndFrame = c.sums.rbegin()->first;
        if (!c.events.empty()) r->m_EndFrame = std::max(r->m_EndFrame, c.events.back().frame);
        engine::Log::Warning(path +
                             " has no end: the recorded run stopped without finishing; "
                             "playing it to frame " +
                             std::to_string(r->m_EndFrame));
    }
    // A different version only earns a warning; whether the game still behaves the same is left to
    // the checksums.
    if (c.header.version != engine::Application::version())
        engine::Log::Warning(path + " was recorded by version " + c.header.version + ", this is " +
                             engine::Application::version());
    return r;
}

Replayer::~Replayer() {
    Detach();
}

void Replayer::Attach(engine::Scene& scene) {
    m_Scene = &scene;
    // m_Feeding is true only while FeedDue runs, so the hook answers true for the recording's own
    // events and false for input from anywhere else during the replay.
    engine::Input::set_feedHook([this](const engine::InputFeed&) { return m_Feeding; });
    GameStep::Observer o;
    o.beforeFrame = [this] { FeedDue(); };
    o.afterFrame = [this] {
        const int64_t frame = engine::Time::frameCount();
        // Frames without a recorded sum, as after a run that was cut off, are passed over without
        // a check.
        if (auto it = m_Contents.sums.find(frame); it != m_Contents.sums.end())
            Check(frame, it->second, false);
    };
    GameStep::set_observer(std::move(o));
}

void Replayer::Detach() {
    // A null scene means not attached. Returning here keeps a replayer that was never attached
    // from clearing hooks that somebody else set, and makes a second call harmless.
    if (!m_Scene) return;
    engine::Input::set_feedHook({});
    GameStep::ClearObserver();
    m_Scene = nullptr;
}

void Replayer::FeedDue() {
    const int64_t frame = engine::Time::frameCount();
    const auto& events = m_Contents.events;
    m_Feeding = true;
    // m_Next only moves forward, so no event is fed twice. Before the frame that follows frame 10,
    // everything stamped 10 or lower is due, in recorded order.
    for (; m_Next < events.size() && events[m_Next].frame <= frame; ++m_Next) {
        const RecordEvent& e = events[m_Next];
        switch (e.kind) {
            case RecordEvent::Kind::Input:
                engine::Input::Feed(e.input);
                break;
            case RecordEvent::Kind::Pause:
                m_Scene->ApplicationPause(e.pause);
                break;
            case RecordEvent::Kind::ClockSet:
                e.clock.Apply();
                break;
            case RecordEvent::Kind::ClockAdvance:
                // A refused move leaves the clock alone and the replay goes on; if that changes
                // the game's state, a later checksum shows it.
                if (!engine::Clock::Advance(e.advance))
                    engine::Log::Warning(m_Path + ": a clock move of " + std::to_string(e.advance) +
                                         " s at frame " + std::to_string(e.frame) +
                                         " would leave the calendar; the clock stays");
                break;
        }
    }
    m_Feeding = false;
}

void Replayer::Check(int64_t frame, uint32_t expected, bool final) {
    // The split mirrors Recorder: sums after a frame come from ForFrame, the one on the end line
    // from Compute. Both sides have to use the same call for the numbers to be comparable.
    const uint32_t sum = final ? StateDigest::Compute(*m_Scene, m_Hash)
                               : StateDigest::ForFrame(*m_Scene, frame, m_Hash);
    // Only the first difference is kept and logged, since later frames build on a state that is
    // already different.
    if (m_DivergedAt || sum == expected) return;
    m_DivergedAt = frame;
    engine::Log::Error("the replay of " + m_Path + " diverged at frame " + std::to_string(frame));
}

// More than a query: the first call at or past the end frame also feeds the remaining events and
// makes the final check. m_Ended keeps later calls from repeating that.
bool Replayer::Done() {
    if (m_DivergedAt || m_Ended || m_QuitEarly) return true;
    if (engine::Time::frameCount() < m_EndFrame) return false;
    m_Ended = true;
    // Events noted after the last frame have no further frame to bring them in. The recorder
    // summed the state after them, so they must be fed before the final check.
    FeedDue();
    if (complete()) Check(m_EndFrame, m_Contents.endSum, true);
    return true;
}

void Replayer::QuitEarly() {
    // Once the replay has ended or diverged its result stands, and a quit after that changes
    // nothing.
    if (m_DivergedAt || m_Ended) return;
    m_QuitEarly = true;
    // An early quit counts as a divergence, so ResultLine reports it with its frame like a wrong
    // checksum.
    m_DivergedAt = engine::Time::frameCount();
    engine::Log::Error("the replay of " + m_Path + " diverged: the game quit at frame " +
                       std::to_string(*m_DivergedAt) + ", the recorded run went on to frame " +
                       std::to_string(m_EndFrame));
}

std::string Replayer::ResultLine() const {
    nlohmann::ordered_json j;
    // Divergence is tested first because the final check can fail after m_Ended is set; in the
    // other order such a replay would be reported as ok.
    if (m_DivergedAt) {
        j = {{"ok", false},
             {"error", "the replay diverged at frame " + std::to_string(*m_DivergedAt)},
             {"frame", *m_DivergedAt}};
    } else if (!m_Ended) {
        j = {{"ok", false},
             {"error", "the replay stopped at frame " + std::to_string(engine::Time::frameCount()) +
                           " before the recorded end at frame " + std::to_string(m_EndFrame)},
             {"frame", engine::Time::frameCount()}};
    } else {
        j = {{"ok", true}, {"frames", m_EndFrame}, {"complete", complete()}};
    }
    // Text that is not valid UTF-8, for instance from a path in an error, is replaced rather than
    // thrown on, so a result line always comes out.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Replayer::FailureLine(const std::string& error) {
    const nlohmann::ordered_json j = {{"ok", false}, {"error", error}};
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace app
