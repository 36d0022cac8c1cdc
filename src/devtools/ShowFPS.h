// The frame-time readout: the smoothed real frame time and its rate at the top left, below
// the menu's top offset, white with a black outline. Drawn through the overlay layer only
// while shown.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace _KavroModules {

class ShowFPS : public engine::Behaviour {
public:
    float topOffset = 0;

    bool shown() const { return m_Show; }
    void set_shown(bool show) { m_Show = show; }
    // Seconds, moved 10 % of the way toward each frame's unscaled time.
    float smoothedDeltaTime() const { return m_DeltaTime; }
    // "16.7 ms (60 fps)".
    std::string Text() const;
    // One frame's step of the smoothing (Update calls it with the unscaled frame time).
    void Sample(float unscaledDelta) { m_DeltaTime += (unscaledDelta - m_DeltaTime) * 0.1f; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Draw();
    bool m_Show = false;
    float m_DeltaTime = 0;
    int m_Panel = 0;
};

}  // namespace _KavroModules
