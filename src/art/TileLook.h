// How a tile shows its state: free tiles in full light, covered ones dimmed (easing between
// the two), the gold tile's sparkle turning over it, and a short shake for a wrong tap or an
// undo hint. It only changes renderers, never the tile's pose, so taps and cover tests are
// unaffected.
#pragma once

#include "art/TileModel.h"
#include "platform/core/Behaviour.h"

namespace art {

class TileLook : public engine::Behaviour {
public:
    static constexpr float kCoveredLight = 0.55f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kShakeSeconds = 0.45f;

    TileParts parts;
    bool available = true;
    bool sparkle = false;

    void Shake();
    bool shaking() const { return m_ShakeLeft > 0.0f; }
    // The light currently on the tile: 1 when free, kCoveredLight when covered.
    float light() const { return m_Light; }
    // Jumps to the look of the current state (a fresh level shows no fades).
    void Snap();

    void LateUpdate() override;

private:
    void Apply();
    float m_Light = 1.0f;
    float m_ShakeLeft = 0.0f;
    float m_SparkleTime = 0.0f;
};

}  // namespace art
