// The analytics stand-ins' shared event check, warnings and delayed start-up answers.
#include "platform/sdk/SdkEventGate.h"

#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/sdk/SdkTimer.h"

namespace engine::sdk {

// An event is checked in order: SDK up, name accepted, parameters cleaned. The first two can
// refuse it; cleaning only leaves a note, and the event still goes through. Admit does not count,
// so the caller reports a written line through CountAccepted.
std::optional<SdkParameters> SdkEventGate::Admit(bool up, const char* whyDown,
                                                 std::string_view name,
                                                 const SdkParameters& params) {
    if (!up) {
        WarnOnce(name, whyDown);
        return std::nullopt;
    }
    if (const std::string why = m_Rules.CheckName(name); !why.empty()) {
        WarnOnce(name, why);
        return std::nullopt;
    }
    std::string notes;
    SdkParameters clean = m_Rules.Clean(params, notes);
    if (!notes.empty()) WarnOnce(name, notes);
    return clean;
}

void SdkEventGate::WarnOnce(std::string_view name, const std::string& why) {
    // Only the name is remembered, so a second, different reason for the same event is not logged
    // until a Reset.
    if (!m_Warned.insert(std::string(name)).second) return;
    Log::Warning(m_Service + ": event \"" + std::string(name) + "\" refused: " + why);
}

void SdkEventGate::AnswerLater(double seconds, std::function<void()> answer) {
    const uint64_t generation = m_Generation;
    SdkTimer::After(seconds, [this, answer = std::move(answer), generation] {
        MainThreadDispatcher::Enqueue([this, answer, generation] {
            // Compared when the queued task runs, so a Reset after the timer fired still drops the
            // answer. The gate must outlive its pending answers.
            if (generation == m_Generation) answer();
        });
    });
}

void SdkEventGate::Reset() {
    m_Warned.clear();
    m_Accepted = 0;
    ++m_Generation;
}

}  // namespace engine::sdk
