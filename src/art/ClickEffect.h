// The ring that flashes where a tile is tapped: it grows and fades, then hides itself, ready
// to be played again (the board keeps a few in a pool).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

namespace engine {
class QuadRenderer;
}

namespace art {

class ClickEffect : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.35f;

    // Makes an effect object (hidden until played) of `size` world units.
    static ClickEffect* Create(float size);

    void Play(engine::Vector3 worldPosition);
    bool playing() const { return m_Left > 0.0f; }

    void LateUpdate() override;

private:
    engine::QuadRenderer* m_Quad = nullptr;
    float m_Size = 1.0f;
    float m_Left = 0.0f;
};

}  // namespace art
