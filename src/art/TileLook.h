// How a tile shows its state: free tiles in full light, covered ones dimmed (easing between
// the two), the gold tile's sparkle turning over it, the spawn, undo-hint and undo
// animations, and a short shake for a wrong tap. It only changes renderers, never the tile's
// pose, so taps and cover tests are unaffected. It also keeps the tile's back the shared one
// (TileSkin).
//
// On a board tile it reads the tile's own state each frame: its animator's "Available" bool
// (its plate's, for a bread half; deck and hand tiles always show in full light), its type and
// its sparkle, so the board
// never has to tell it anything. Elsewhere (the demo table) its fields are set directly.
#pragma once

#include <cstdint>

#include "art/TileModel.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"

namespace art {

class TileLook : public engine::Behaviour {
public:
    static constexpr float kCoveredLight = 0.55f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kShakeSeconds = 0.45f;

    // The states a tile's animator plays: "Idle", "Spawn" (grows in), "IdleUP",
    // "DominoIdleDown", "UndoHint" (shakes), "Undo" (pops), entered on the triggers of the
    // same names.
    static engine::AnimatorControllerAsset AnimatorController();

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
    void ReadTile();
    void Apply();
    float m_Light = 1.0f;
    float m_ShakeLeft = 0.0f;
    float m_SparkleTime = 0.0f;
    uint32_t m_BackVersion = 0;  // the shared back last put on
    // The parts' sizes as dressed, which the animations scale.
    bool m_HaveBase = false;
    engine::Vector3 m_BodySize;
    engine::Vector2 m_FaceSize[2];
};

}  // namespace art
