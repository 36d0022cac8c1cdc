// Loops a frame animation on its object: one picture of `listFrames` every 1 / fps seconds
// of game time, shown on whichever picture display the object has.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/QuadRenderer.h"
#include "platform/render/Sprite.h"

namespace Kavro {

class LoopFrames : public engine::Behaviour {
public:
    int fps = 60;
    std::vector<std::shared_ptr<const engine::Sprite>> listFrames;

    void Start() override;
    void Update() override;

    // The frame last shown, -1 before the first.
    int currentFrame() const { return m_Current; }

private:
    void Show(const std::shared_ptr<const engine::Sprite>& frame);

    int m_Count = 0;
    int m_Current = -1;
    engine::Ref<engine::QuadRenderer> m_SpriteRenderer;
    float m_LastTime = 0.0f;
};

}  // namespace Kavro
