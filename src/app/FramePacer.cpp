// FramePacer: a late frame is made up by the next ones; a stall starts the schedule afresh.
#include "app/FramePacer.h"

namespace app {

FramePacer::FramePacer(Clock::duration frame, int catchUpFrames)
    : m_Frame(frame), m_CatchUpFrames(catchUpFrames) {}

void FramePacer::Restart(Clock::time_point now) {
    m_Due = now;
}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now) {
    m_Due += m_Frame;
    // Rushing through more than a few frames to catch up would look worse than the stall.
    if (now > m_Due + m_CatchUpFrames * m_Frame) m_Due = now;
    return m_Due;
}

}  // namespace app
