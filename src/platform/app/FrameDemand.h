// When a window needs its next frame. While anything moves (a tween, a routine that looks
// again every frame, an animator, particles, a skeleton, a held pointer, a busy subsystem) the
// next frame follows at the frame rate; otherwise nothing on screen can change before the first
// routine's wait is over or the player does something, and the loop may sleep until then.
// Endless loops alone draw at a pace of their own.
#pragma once

namespace engine {

class Scene;

class FrameDemand {
public:
    // The pace of a screen whose only motion is endless loops (a mascot breathing, a glowing
    // button): smooth enough for them, at half the cost of full frames.
    static constexpr double kLoopSeconds = 1.0 / 30.0;

    // The slowest pace of endless loops: one that moved too little to see between frames, or
    // not at all, is still looked at this often.
    static constexpr double kSlowestLoopSeconds = 0.25;

    struct Next {
        // Real seconds the loop may wait for input before it runs the next frame.
        double seconds = 0.0;
        // Whether endless loops are all that moves.
        bool loops = false;
    };
    // When the next frame is due, with endless loops drawn `loopSeconds` apart: 0 while
    // something moves; while only endless loops move, at most `loopSeconds` and never past the
    // next turn of their motion (a key of a skeleton's loop, the end of a tween's pass), which a
    // pace taken from how far they move must not step over; infinity when nothing is due.
    static Next NextFrame(const Scene& scene, double loopSeconds = kLoopSeconds);
    static double IdleSeconds(const Scene& scene) { return NextFrame(scene).seconds; }
};

}  // namespace engine
