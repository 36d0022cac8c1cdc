// The pace of frames while only endless loops move, taken from how far their pictures move.
#include "platform/app/LoopPace.h"

#include <algorithm>
#include <cmath>

#include "platform/app/FrameDemand.h"

namespace engine {

LoopPace::LoopPace() : m_Seconds(FrameDemand::kLoopSeconds) {}

void LoopPace::Set(double wanted) {
    // Slowing down at most twice as slow a frame: a loop that eases out of a turn speeds up
    // again, and is only seen late by one frame of the new pace.
    m_Seconds = std::clamp(std::min(wanted, 2.0 * m_Seconds), FrameDemand::kLoopSeconds,
                           FrameDemand::kSlowestLoopSeconds);
}

void LoopPace::Drawn(double since, double moved) {
    if (!std::isfinite(moved) || since <= 0.0) {
        m_Seconds = FrameDemand::kLoopSeconds;
        return;
    }
    Set(moved > 0.0 ? since * kStepPixels / moved : 2.0 * m_Seconds);
}

void LoopPace::Unchanged() {
    Set(2.0 * m_Seconds);
}

}  // namespace engine
