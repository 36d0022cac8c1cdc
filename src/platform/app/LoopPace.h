// How far apart a window's frames come while endless loops are all that moves: far enough that
// each shows them about half an output pixel on, so a slow loop is not drawn thirty times a
// second for pictures that hardly differ, and a fast one still at the loops' full pace.
#pragma once

namespace engine {

class LoopPace {
public:
    static constexpr double kStepPixels = 0.5;

    LoopPace();

    // A frame was drawn `since` real seconds after the one drawn before it, and its picture
    // moved `moved` output pixels from that one (RenderStats::moved).
    void Drawn(double since, double moved);
    // A frame showed nothing new.
    void Unchanged();
    // Real seconds from one frame to the next while only loops move.
    double seconds() const { return m_Seconds; }

private:
    void Set(double wanted);
    double m_Seconds;
};

}  // namespace engine
