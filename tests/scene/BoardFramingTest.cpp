// Every shipped level, on screens of several shapes: the board fills the play area between the
// streak bar and the hand row (or its tiles reach their largest size), no tile grows past a
// sixth of the screen's width, the hand row stays above the helper bar, and every tile's
// flight to the hand stays on the screen and below the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/UiReport.h"
#include "board/Domino.h"
#include "board/ListLevelConfig.h"
#include "framework/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameScene.h"
#include "support/PlayLevelFixture.h"

namespace {

using engine::Vector3;
using Kavro::Domino;

struct Box {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    void Add(Vector3 s) {
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
};

class BoardFramingTest : public testing_support::PlayLevelFixture {
protected:
    ~BoardFramingTest() override {
        engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    }
    // The screen box of a world box's top face.
    Box OnScreen(Vector3 lo, Vector3 hi) {
        Box b;
        for (float x : {lo.x, hi.x})
            for (float z : {lo.z, hi.z})
                b.Add(Board()->mainCamera->WorldToScreenPoint({x, hi.y, z}));
        return b;
    }
    // A UI object's screen box (bottom-left origin).
    Box UiBox(const std::string& path) {
        engine::GameObject* go = app::UiReport::Find(scene, path);
        EXPECT_NE(go, nullptr) << path;
        Box b;
        if (!go) return b;
        for (const Vector3& c : go->GetComponent<engine::ui::RectTransform>()->GetWorldCorners())
            b.Add(c);
        return b;
    }
};

TEST_F(BoardFramingTest, EveryShippedLevelFillsThePlayAreaAndFliesBelowTheBars) {
    scene.Load(scene::BuildGameScene);
    WaitUntilOpen();
    const int levels =
        static_cast<int>(Kavro::Pool::Get<Kavro::GameConfig>()->listLevelConfig->levels.size());
    ASSERT_GT(levels, 0);
    const engine::AnimationCurve* curve = Kavro::Pool::Get<Kavro::GameConfig>()->tileCurve.get();
    struct Shape {
        int w, h;
    };
    // Portrait, a tall phone, a tablet and a wide desktop window.
    for (const Shape shape :
         {Shape{1080, 1920}, Shape{1080, 2400}, Shape{1200, 1600}, Shape{1600, 900}}) {
        engine::Screen::FitTo(shape.w, shape.h);
        const float W = float(engine::Screen::width()), H = float(engine::Screen::height());
        Frames(1);  // the canvas follows the new shape
        const float barBottom = UiBox("Canvas/ScreenInGame/StreakBar").y0;
        const float helpersTop = UiBox("Canvas/ScreenInGame/Helpers/undoHelper").y1;
        for (int level = 1; level <= levels; ++level) {
            SCOPED_TRACE(testing::Message() << shape.w << "x" << shape.h << " level " << level);
            Board()->SetNewLevel(level);
            Frames(1);
            Box board;
            float widest = 0.0f;
            for (const Domino* d : Board()->listDomino) {
                const engine::Bounds b = d->boxCollider->bounds();
                const Box t = OnScreen(b.min(), b.max());
                widest = std::max(widest, (t.x1 - t.x0) / W);
                board.Add({t.x0, t.y0, 0});
                board.Add({t.x1, t.y1, 0});
            }
            // The hand row: a vertical hand tile reaches half a length either way of the hand's
            // base, a horizontal one lies further up; the horizontal one is the nearer, wider.
            const Vector3 hand = Board()->basePosHolding;
            const Box row =
                OnScreen(hand + Vector3{-0.6f, 0, -0.6f}, hand + Vector3{0.6f, 0.25f, 0.9f});
            const Box handTile =
                OnScreen(hand + Vector3{-0.6f, 0, 0.3f}, hand + Vector3{0.6f, 0.25f, 0.9f});
            widest = std::max(widest, (handTile.x1 - handTile.x0) / W);
            EXPECT_LE(widest, Kavro::GamePlayGroup::kMaxTileShare * 1.03f);
            const bool capped = widest >= Kavro::GamePlayGroup::kMaxTileShare * 0.97f;
            const float spanW = (board.x1 - board.x0) / W;
            const float spanH = (board.y1 - board.y0) / (barBottom - row.y1);
            EXPECT_TRUE(capped || spanW >= 0.85f || spanH >= 0.55f)
                << "the board spans " << spanW << " of the width and " << spanH
                << " of the height, its widest tile " << widest;
            EXPECT_GE(board.x0, 0.0f);
            EXPECT_LE(board.x1, W);
            EXPECT_LE(board.y1, barBottom) << "the board reaches under the streak bar";
            EXPECT_GT(board.y0, row.y1) << "the board reaches into the hand row";
            EXPECT_GT(row.y0, helpersTop) << "the hand row reaches into the helper bar";
            // Every tile's flight, sampled along its way into the hand.
            bool offScreen = false;
            for (Domino* d : Board()->listDomino) {
                const Vector3 start = d->transform()->position();
                const Vector3 target = Board()->GetEndPosTileHolding(
                    Board()->GetRotationTileHolding(d, false), d->type == Domino::Type::Bread);
                for (int i = 0; i <= 20 && !offScreen; ++i) {
                    const float s = i / 20.0f;
                    const float k = std::clamp(curve ? curve->Evaluate(s) : 0.0f, 0.0f, 1.0f);
                    const Vector3 p = Board()->mainCamera->WorldToScreenPoint(
                        d->FlightPoint(start, target, s, k, Board()->mainCamera));
                    if (p.x < 0 || p.x > W || p.y < 0 || p.y > barBottom) {
                        offScreen = true;
                        ADD_FAILURE()
                            << d->gameObject()->name() << " flies to (" << p.x << ", " << p.y
                            << ") at " << s << ", the bars end at " << barBottom << " of " << H;
                    }
                }
            }
        }
    }
}

}  // namespace
