// The prize wheel: builds its pieces from the configuration, draws the prize first by weight,
// then turns so that the drawn piece comes to rest under the pointer. While it turns, every
// piece edge that passes the pointer plays a tick and flicks the pointer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "meta/DataRewardLuckyWheelConfig.h"
#include "meta/WheelPiece.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Kavro {

class PickerWheel : public _BaseBehaviour {
public:
    std::vector<WheelPiece> wheelPieces;
    std::shared_ptr<DataRewardLuckyWheelConfig> dataWheel;
    int32_t spinDuration = 8;
    int32_t pieceAngle = 0;
    float halfPieceAngle = 0.0f;
    float halfPieceAngleWithPaddings = 0.0f;
    double accumulatedWeight = 0.0;
    std::vector<int32_t> nonZeroChancesIndices;
    engine::Event<> onSpinStartEvent;
    engine::Event<const WheelPiece&> onSpinEndEvent;
    bool _isSpinning = false;
    bool wasGenerate = false;
    std::string tickSound = "Audio.LUCKY_WHEEL_TICK";
    float tickVolume = 0.5f;
    float tickPitch = 1.0f;
    float pieceMinSize = 150.0f, pieceMaxSize = 230.0f;
    int32_t piecesMin = 2, piecesMax = 12;

    // The turning disc and the pointer over it; the scene sets them.
    engine::Ref<engine::Transform> wheelCircle;
    engine::Ref<engine::Transform> pointer;
    // Builds the look of one piece under the disc, turned by `angleZ` about its centre; the
    // scene sets it. `size` is the piece graphic's size for this number of pieces.
    std::function<void(engine::Transform* disc, const WheelPiece& piece, float size, float angleZ)>
        buildPiece;
    // Draws the disc for this many pieces of this angle, once the pieces are built; the
    // scene sets it.
    std::function<void(int pieces, int pieceAngle)> buildDisc;
    // Swaps which half of the rim's lights glow; they chase while the wheel turns.
    std::function<void(bool lit)> setLights;

    // Every pick reads this generator; it is seeded from the shared generator when the wheel
    // is made, and tests may seed it again.
    void SeedRandom(uint32_t seed) {
        m_Rng.seed(seed);
        m_Seeded = true;
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetupWheel();
    // Starts a spin and returns true; false while spinning or with nothing to pick.
    bool Spin();
    // Whether a spin can pay anything: some piece has a weight above 0.
    bool CanSpin() const { return !nonZeroChancesIndices.empty(); }

    // The draw on its own: the piece for a uniform `u` in [0, 1), before the zero-weight
    // replacement that needs a second draw.
    int32_t PieceForValue(double u) const;
    // The whole draw of a spin's piece, through the wheel's generator.
    int32_t PickPiece();
    // The disc's resting angle for piece `index`, in [0, 360), with `offset01` in [0, 1]
    // choosing where within the padded piece it stops.
    float RestAngle(int32_t index, double offset01) const;

    float angle() const { return m_Angle; }
    // Piece edges that passed the pointer during the last spin, and ticks played for them.
    int32_t edgesPassed() const { return m_EdgesPassed; }
    int32_t ticksPlayed() const { return m_Ticks; }
    int32_t lastPicked() const { return m_Picked; }

private:
    void SetAngle(float degrees);
    void FollowEdges();
    int64_t EdgeIndex(float degrees) const;
    double Uniform01();

    std::mt19937 m_Rng;
    bool m_Seeded = false;
    float m_Angle = 0.0f;
    float m_PointerKick = 0.0f;
    float m_LightsClock = 0.0f;
    bool m_LightsLit = true;
    int64_t m_LastEdge = 0;
    int32_t m_EdgesPassed = 0;
    int32_t m_Ticks = 0;
    int32_t m_Picked = -1;
    engine::TweenPtr m_Tween;
};

}  // namespace Kavro
