// The window loop's 60 Hz schedule while frames follow each other.
#pragma once

#include <chrono>

namespace app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // `catchUpFrames`: how many frames' time a loop that fell behind makes up by running frames
    // back to back before it starts the schedule afresh.
    FramePacer(Clock::duration frame, int catchUpFrames);
    // The schedule starts at `now` (the first frame, or a wake-up from a sleep for input).
    void Restart(Clock::time_point now);
    // A frame ended at `now`: when the next one is due (in the past while making up).
    Clock::time_point Next(Clock::time_point now);

private:
    Clock::duration m_Frame;
    int m_CatchUpFrames;
    Clock::time_point m_Due{};
};

}  // namespace app
