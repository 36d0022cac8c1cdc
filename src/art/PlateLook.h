// How the plate under a bread half shows that half's state: in full light while the half is
// free, dimmed like a covered tile while it is covered, and grown in with the level. A bread
// half's own animator always reads available, so the plate's "Available" is the one sign of
// its cover; the half itself takes its light from the plate (TileLook).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"

namespace engine {
class QuadRenderer;
}

namespace art {

class PlateLook : public engine::Behaviour {
public:
    engine::QuadRenderer* quad = nullptr;

    float light() const { return m_Light; }
    void LateUpdate() override;

private:
    float m_Light = 1.0f;
    bool m_HaveBase = false;
    engine::Vector2 m_Size;
};

}  // namespace art
