// Loops a frame animation on its object: one picture of `listFrames` every 1 / fps seconds
// of game time, shown on whichever picture display the object has.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/QuadRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Kavro {

class LoopFrames : public engine::Behaviour {
public:
    int fps = 60;
    std::vector<engine::Sprite> listFrames;

    void Start() override;
    void Update() override;

    // The frame last shown, -1 before the first.
    int currentFrame() const { return m_Current; }

private:
    void Show(const engine::Sprite& frame);

    int m_Count = 0;
    int m_Current = -1;
    engine::Ref<engine::QuadRenderer> m_SpriteRenderer;  // a picture in the world
    engine::Ref<engine::ui::Image> m_Image;              // a picture on the canvas
    float m_LastTime = 0.0f;
};

}  // namespace Kavro
