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

    // Real seconds the loop may wait for input before it runs the next frame: 0 while
    // something moves, at most kLoopSeconds while only endless loops move, infinity when
    // nothing is due at all.
    static double IdleSeconds(const Scene& scene);
};

}  // namespace engine
