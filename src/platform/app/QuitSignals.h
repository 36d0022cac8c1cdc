// The termination signals (SIGTERM, SIGINT, SIGHUP) as a request to quit: the frame loop ends
// after its frame and runs the quit step, which saves, instead of the process dying mid-frame.
#pragma once

namespace engine {

class QuitSignals {
public:
    // Takes the three signals from here on, from the first line of main: one that arrives while
    // the scene is still being built is kept until the first frame. A second signal ends the
    // process at once, as it would have without this, for a quit step that hangs.
    static void Install();
    // The signal that asked to quit, or 0.
    static int received();
    // Forgets a received signal (tests).
    static void Clear();
};

}  // namespace engine
