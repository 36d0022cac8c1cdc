// Framing a level: the hand and the deck laid just below the board, and the camera moved so
// that the three fill the play area between the bars of whatever screen shows them.
#include <algorithm>
#include <cmath>

#include "board/Domino.h"
#include "board/DominoGeometry.h"
#include "board/GamePlayGroup.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/render/CameraFraming.h"
#include "platform/ui/RectTransform.h"

namespace Kavro {

using engine::Vector3;

namespace {

constexpr float kLength = DominoGeometry::kLength;
constexpr float kWidth = DominoGeometry::kWidth;
constexpr float kThickness = DominoGeometry::kThickness;
// The hand row's top edge sits one tile width below the board's lowest edge.
constexpr float kRowGap = kWidth;
// A horizontal hand tile sits this far up the table from the hand's base (the holding rule),
// and a vertical one reaches half a tile length either way.
constexpr float kHorizontalHandOffset = 0.6f;
constexpr float kHandReachUp = kHorizontalHandOffset + kWidth * 0.5f;
constexpr float kHandReachDown = kLength * 0.5f;
// Room for the deck row as it grows with added tiles, and the space between hand and deck.
constexpr int kDeckRoom = 8;
constexpr float kRowSpacing = kWidth;

void AddBox(std::vector<Vector3>& out, Vector3 lo, Vector3 hi) {
    for (float x : {lo.x, hi.x})
        for (float y : {lo.y, hi.y})
            for (float z : {lo.z, hi.z}) out.push_back({x, y, z});
}

// The width of a flat box on screen, as a share of the screen's width.
float ScreenShare(const engine::Camera& cam, Vector3 lo, Vector3 hi) {
    float x0 = 1e9f, x1 = -1e9f;
    for (float x : {lo.x, hi.x})
        for (float z : {lo.z, hi.z}) {
            const float v = cam.WorldToViewportPoint({x, hi.y, z}).x;
            x0 = std::min(x0, v);
            x1 = std::max(x1, v);
        }
    return x1 - x0;
}

}  // namespace

engine::Rect GamePlayGroup::PlayArea() const {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const engine::Rect safe = engine::Screen::safeArea();
    if (w <= 0 || h <= 0) return {0, 0, 1, 1};
    const float x0 = (safe.x + playAreaSide) / w;
    const float x1 = (safe.x + safe.width - playAreaSide) / w;
    // The bar's bottom edge is 0 where the scene put it, and higher while it is lifted.
    float barBottom = safe.y;
    if (bottomBar) barBottom = std::max(barBottom, bottomBar->GetWorldCorners()[0].y);
    const float y0 = (barBottom + playAreaBottom) / h;
    const float y1 = (safe.y + safe.height - playAreaTop) / h;
    // A screen too small for the bars still gets a sliver of board rather than none.
    return {x0, y0, std::max(x1 - x0, 0.1f), std::max(y1 - y0, 0.1f)};
}

void GamePlayGroup::FrameCameraToLevel() {
    m_FramePoints.clear();
    if (listDomino.empty()) return;
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Domino* d : listDomino) {
        if (!d->boxCollider) continue;
        const engine::Bounds b = d->boxCollider->bounds();
        lo = Vector3::Min(lo, b.min());
        hi = Vector3::Max(hi, b.max());
    }
    if (lo.x > hi.x) return;
    // The hand and the deck share one row just below the board and centred under it, the
    // hand on the left and the deck, growing leftwards, on the right: their markers move, so
    // that every later read of the base positions agrees.
    const float rowZ = lo.z - kRowGap - kHandReachUp;
    const float centreX = (lo.x + hi.x) * 0.5f;
    const float deckReach = std::fabs(deckTileSpacing.x) * static_cast<float>(kDeckRoom - 1);
    const float rowHalf = (kLength + kRowSpacing + deckReach + kLength) * 0.5f;
    const float handX = centreX - rowHalf + kLength * 0.5f;
    const float deckX =
        deckTileSpacing.x <= 0 ? centreX + rowHalf - kLength * 0.5f : handX + kLength + kRowSpacing;
    if (tileHoldingBase) {
        Vector3 p = tileHoldingBase->transform()->position();
        tileHoldingBase->transform()->set_position({handX, p.y, rowZ});
    }
    if (tileDeckBase) {
        Vector3 p = tileDeckBase->transform()->position();
        tileDeckBase->transform()->set_position({deckX, p.y, rowZ});
    }
    SetBasePosLevel();
    AddBox(m_FramePoints, lo, hi);
    AddBox(m_FramePoints,
           {basePosHolding.x - kLength * 0.5f, basePosHolding.y, basePosHolding.z - kHandReachDown},
           {basePosHolding.x + kLength * 0.5f, basePosHolding.y + kThickness,
            basePosHolding.z + kHandReachUp});
    const float deckLeft = basePosTileDeck.x + std::min(0.0f, deckTileSpacing.x) * (kDeckRoom - 1);
    const float deckRight = basePosTileDeck.x + std::max(0.0f, deckTileSpacing.x) * (kDeckRoom - 1);
    AddBox(m_FramePoints,
           {deckLeft - kLength * 0.5f, basePosTileDeck.y, basePosTileDeck.z - kWidth * 0.5f},
           {deckRight + kLength * 0.5f, basePosTileDeck.y + kThickness,
            basePosTileDeck.z + kWidth * 0.5f});
    FitCameraToFrame();
}

void GamePlayGroup::FitCameraToFrame() {
    engine::Camera* cam = BoardCamera();
    if (!cam || m_FramePoints.empty()) return;
    const engine::Rect area = PlayArea();
    m_FramedArea = area;
    Vector3 centre;
    for (const Vector3& p : m_FramePoints) centre += p;
    centre = centre / static_cast<float>(m_FramePoints.size());
    std::vector<Vector3> points = m_FramePoints;
    // Fits the frame widened about its centre by `spread`; returns the widest tile's share.
    auto fitWith = [&](float spread) {
        for (size_t i = 0; i < points.size(); ++i)
            points[i] = centre + (m_FramePoints[i] - centre) * spread;
        engine::CameraFraming::Fit(*cam, points, cameraEuler, area);
        float widest = 0.0f;
        for (const Domino* d : listDomino) {
            if (!d->boxCollider) continue;
            const engine::Bounds b = d->boxCollider->bounds();
            widest = std::max(widest, ScreenShare(*cam, b.min(), b.max()));
        }
        const Vector3 hand = basePosHolding + Vector3{0, 0, kHorizontalHandOffset};
        return std::max(widest, ScreenShare(*cam, hand - Vector3{kLength, 0, kWidth} * 0.5f,
                                            hand + Vector3{kLength, kThickness, kWidth} * 0.5f));
    };
    if (fitWith(1.0f) <= kMaxTileShare) return;
    // A small board fitted to the whole area would give tiles the size of the screen: the
    // frame is widened about its centre just enough that the widest tile keeps to its share.
    float ok = 2.0f;
    while (fitWith(ok) > kMaxTileShare && ok < 64.0f) ok *= 2.0f;
    float tooTight = ok * 0.5f;
    for (int i = 0; i < 12; ++i) {
        const float mid = (tooTight + ok) * 0.5f;
        (fitWith(mid) > kMaxTileShare ? tooTight : ok) = mid;
    }
    fitWith(ok);
}

}  // namespace Kavro
