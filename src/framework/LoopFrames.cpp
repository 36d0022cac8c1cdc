// The frame stepping of LoopFrames.
#include "framework/LoopFrames.h"

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace Kavro {

void LoopFrames::Start() {
    m_SpriteRenderer = GetComponent<engine::QuadRenderer>();
    m_Image = GetComponent<engine::ui::Image>();
}

void LoopFrames::Update() {
    if (listFrames.empty() || fps <= 0) return;
    const float now = engine::Time::time();
    // A small tolerance keeps float rounding of the clock from skipping a frame's turn.
    if (now - m_LastTime + 1e-5f < 1.0f / static_cast<float>(fps)) return;
    m_LastTime = now;
    m_Current = m_Count % static_cast<int>(listFrames.size());
    Show(listFrames[static_cast<size_t>(m_Current)]);
    ++m_Count;
}

void LoopFrames::Show(const engine::Sprite& frame) {
    if (engine::QuadRenderer* quad = m_SpriteRenderer.get()) {
        quad->material.texture = frame.texture;
        quad->material.uv = frame.uv;
    }
    if (engine::ui::Image* image = m_Image.get()) image->sprite = frame;
}

}  // namespace Kavro
