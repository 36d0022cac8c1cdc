// The prize wheel's draw, its geometry and its turn.
#include "meta/PickerWheel.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "ui/SoundController.h"

namespace Kavro {

namespace {

// How far the pointer swings back when an edge knocks it, and how fast it falls back.
constexpr float kPointerKick = 24.0f;
// At this rate a full kick of 24 degrees is gone after about 0.09 s, so the pointer stands upright
// again between edges that come slower than that.
constexpr float kPointerReturnPerSecond = 260.0f;
// The rim's lights chase at this pace while the wheel turns, and stay lit at rest.
constexpr float kLightsStep = 0.2f;

}  // namespace

void PickerWheel::Awake() {
    m_Rng.seed(engine::Random::NextUInt());
}

// The turn's tween is stopped with the wheel. Between spins m_Tween is null, because completion
// drops it, hence the check.
void PickerWheel::OnDestroy() {
    if (m_Tween) m_Tween->Kill();
    m_Tween.reset();
}

// The pieces and the disc are built on the first call with data, while the weights are summed anew
// on each call. Spin refuses until this has run, because CanSpin looks at nonZeroChancesIndices.
void PickerWheel::SetupWheel() {
    const size_t count = dataWheel ? dataWheel->listRewardLuckyWheel.size() : 0;
    if (count == 0) {
        engine::Log::Warning("the lucky wheel has no pieces: nothing to spin");
        wheelPieces.clear();
        pieceAngle = 0;
        halfPieceAngle = halfPieceAngleWithPaddings = 0.0f;
        accumulatedWeight = 0.0;
        nonZeroChancesIndices.clear();
        return;
    }
    const int n = static_cast<int>(count);
    // With 8 pieces this gives 45 degrees each, a half of 22.5 and a padded half of 16.875, which
    // keeps the disc from resting close to an edge.
    pieceAngle = 360 / n;
    halfPieceAngle = static_cast<float>(pieceAngle) / 2.0f;
    halfPieceAngleWithPaddings = 0.75f * halfPieceAngle;
    if (!wasGenerate) {
        wheelPieces.clear();
        const float t = piecesMax > piecesMin
                            ? std::clamp(static_cast<float>(n - piecesMin) /
                                             static_cast<float>(piecesMax - piecesMin),
                                         0.0f, 1.0f)
                            : 0.0f;
        // More pieces mean smaller graphics. With the default limits 8 pieces give t = 0.6 and a
        // size of 230 - 80 * 0.6 = 182.
        const float size = pieceMaxSize + (pieceMinSize - pieceMaxSize) * t;
        for (int i = 0; i < n; ++i) {
            const RewardsLuckyWheel& entry =
                dataWheel->listRewardLuckyWheel[static_cast<size_t>(i)];
            WheelPiece piece;
            piece.Icon = entry.icon;
            piece.Amount = entry.dataReward.rewardAmount;
            piece.Chance = static_cast<float>(entry.percentageRandom);
            piece.dataReward = entry;
            wheelPieces.push_back(piece);
            // Pieces go round clockwise, so that the disc turned by +i pieces brings piece i
            // to the pointer at the top.
            if (buildPiece && wheelCircle)
                buildPiece(wheelCircle.get(), wheelPieces.back(), size,
                           -static_cast<float>(i * pieceAngle));
        }
        if (buildDisc) buildDisc(n, pieceAngle);
        wasGenerate = true;
    }
    // Each piece stores the sum of the weights up to and including its own: weights 10, 0, 30 give
    // 10, 10, 40. The sum restarts at 0 because the wheel can be set up repeatedly.
    accumulatedWeight = 0.0;
    nonZeroChancesIndices.clear();
    for (size_t i = 0; i < wheelPieces.size(); ++i) {
        WheelPiece& piece = wheelPieces[i];
        accumulatedWeight += piece.Chance;
        piece._weight = accumulatedWeight;
        piece.Index = static_cast<int32_t>(i);
        if (piece.Chance > 0) nonZeroChancesIndices.push_back(static_cast<int32_t>(i));
    }
    if (nonZeroChancesIndices.empty())
        engine::Log::Error("no piece of the lucky wheel has a weight above 0: nothing to spin");
}

double PickerWheel::Uniform01() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_Rng);
}

// Finds the first piece whose running sum reaches u times the total. With sums 10, 10, 40 a u of
// 0.5 gives 20 and picks piece 2; the weightless piece 1 is passed over because piece 0 reaches
// the same sum first.
int32_t PickerWheel::PieceForValue(double u) const {
    const double r = u * accumulatedWeight;
    for (const WheelPiece& piece : wheelPieces)
        if (piece._weight >= r) return piece.Index;
    return 0;
}

int32_t PickerWheel::PickPiece() {
    if (wheelPieces.empty()) return -1;
    int32_t index = PieceForValue(Uniform01());
    // A u of exactly 0 stops at piece 0 even when its weight is 0. The replacement is drawn evenly
    // among the weighted pieces, not by their weights.
    if (wheelPieces[static_cast<size_t>(index)].Chance <= 0 && !nonZeroChancesIndices.empty()) {
        std::uniform_int_distribution<size_t> any(0, nonZeroChancesIndices.size() - 1);
        index = nonZeroChancesIndices[any(m_Rng)];
    }
    return index;
}

// Piece 2 of 8 is centred on 90 degrees, so offsets 0 to 1 give 73.125 to 106.875. For piece 0 the
// low end is -16.875; fmod keeps the sign, so 360 is added to reach 343.125.
float PickerWheel::RestAngle(int32_t index, double offset01) const {
    const double a = static_cast<double>(pieceAngle) * index;
    const double lo = a - halfPieceAngleWithPaddings;
    const double hi = a + halfPieceAngleWithPaddings;
    double rest = std::fmod(lo + (hi - lo) * std::clamp(offset01, 0.0, 1.0), 360.0);
    if (rest < 0) rest += 360.0;
    return static_cast<float>(rest);
}

bool PickerWheel::Spin() {
    if (_isSpinning) return false;
    if (!CanSpin()) {
        engine::Log::Warning("the lucky wheel has nothing to pick: the spin is refused");
        return false;
    }
    // Set before the start event, so that a listener calling Spin again is refused. That event
    // also comes before the draw, so lastPicked still gives the previous piece to its listeners.
    _isSpinning = true;
    onSpinStartEvent.Invoke();
    m_Picked = PickPiece();
    const float rest = RestAngle(m_Picked, Uniform01());
    // Whole turns clockwise, starting from where the disc stands now (kept within one turn,
    // so that every spin turns as far as the first).
    float start = std::fmod(m_Angle, 360.0f);
    if (start < 0) start += 360.0f;
    SetAngle(start);
    m_LastEdge = EdgeIndex(start);
    m_EdgesPassed = 0;
    m_Ticks = 0;
    // Two turns per second of duration: 8 s make 5760 degrees, or 16 turns. As spinDuration is an
    // integer, the turns are whole and the disc ends exactly at the rest angle; a rest of 90 ends
    // at -5670.
    const float end = rest - 720.0f * static_cast<float>(spinDuration);
    engine::Ref<PickerWheel> self(this);
    m_Tween = engine::Tweens::To<float>([self] { return self ? self->m_Angle : 0.0f; },
                                        [self](float v) {
                                            if (self) self->SetAngle(v);
                                        },
                                        end, static_cast<float>(spinDuration));
    m_Tween->SetEase(engine::Ease::InOutQuart).OnComplete([self] {
        if (!self) return;
        self->m_Tween.reset();
        // Counts the edges since the last frame. This has to happen before the angle is brought
        // back into one turn, which would look like a jump over many edges.
        self->FollowEdges();
        // An end of -5670 leaves -270 after fmod, and adding 360 gives the rest angle of 90 again.
        self->SetAngle(std::fmod(self->m_Angle, 360.0f) + (self->m_Angle < 0 ? 360.0f : 0.0f));
        // Cleared before the end event, so that its listeners see a wheel at rest.
        self->_isSpinning = false;
        self->onSpinEndEvent.Invoke(self->wheelPieces[static_cast<size_t>(self->m_Picked)]);
    });
    return true;
}

void PickerWheel::SetAngle(float degrees) {
    m_Angle = degrees;
    if (wheelCircle) wheelCircle->set_localEulerAngles({0, 0, degrees});
}

// Using floor keeps the steps even through zero and below. With 45-degree pieces, 22 gives 0, 23
// gives 1, -22 gives 0 and -23 gives -1.
int64_t PickerWheel::EdgeIndex(float degrees) const {
    if (pieceAngle <= 0) return 0;
    // Edges lie half a piece either side of each piece's centre.
    return static_cast<int64_t>(std::floor(static_cast<double>(degrees) / pieceAngle + 0.5));
}

void PickerWheel::FollowEdges() {
    const int64_t edge = EdgeIndex(m_Angle);
    if (edge == m_LastEdge) return;
    m_EdgesPassed += static_cast<int32_t>(std::llabs(edge - m_LastEdge));
    m_LastEdge = edge;
    // At full speed several edges pass in one frame: one tick per frame is what the ear
    // can follow.
    ++m_Ticks;
    m_PointerKick = kPointerKick;
    if (auto* sound = SoundController()) sound->PlaySound(tickSound);
}

void PickerWheel::Update() {
    if (_isSpinning) {
        FollowEdges();
        m_LightsClock += engine::Time::deltaTime();
        if (m_LightsClock >= kLightsStep) {
            m_LightsClock = 0.0f;
            m_LightsLit = !m_LightsLit;
            if (setLights) setLights(m_LightsLit);
        }
    } else if (!m_LightsLit) {
        // Runs once after a spin that ended with the lights swapped; at rest setLights is not
        // called again.
        m_LightsLit = true;
        if (setLights) setLights(true);
    }
    if (m_PointerKick > 0.0f) {
        m_PointerKick =
            std::max(0.0f, m_PointerKick - kPointerReturnPerSecond * engine::Time::deltaTime());
    }
    if (pointer) pointer->set_localEulerAngles({0, 0, m_PointerKick});
}

}  // namespace Kavro
