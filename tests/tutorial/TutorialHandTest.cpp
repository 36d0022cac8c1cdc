// A hand keeps its fingertip on what it points at: a tile seen through a camera that moves, a
// button that moves; it turns over to point down at buttons near the bottom and reaches in from
// the far side at buttons near a side.
#include <gtest/gtest.h>

#include <utility>

#include "board/Domino.h"
#include "platform/physics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/TutorialFixture.h"

namespace {

class TutorialHandTest : public testing_support::TutorialFixture {
protected:
    static void ExpectNear(engine::Vector2 a, engine::Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 1.0f);
        EXPECT_NEAR(a.y, b.y, 1.0f);
    }
};

TEST_F(TutorialHandTest, TheBoardHandFollowsItsTileWhenTheCameraMoves) {
    Boot();
    auto* hand = Tutorial()->tutorialHandRight->GetComponent<Kavro::TutorialHand>();
    engine::Vector2 before;
    ASSERT_TRUE(hand->TargetPoint(before));
    ExpectNear(Fingertip(hand), before);

    engine::Transform* cam = Board()->mainCamera->transform();
    cam->set_position(cam->position() + engine::Vector3{1.5f, 2.0f, -1.0f});
    Frames(2);
    engine::Vector2 after;
    ASSERT_TRUE(hand->TargetPoint(after));
    EXPECT_GT(std::abs(after.x - before.x) + std::abs(after.y - before.y), 20.0f)
        << "the tile moved on screen";
    ExpectNear(Fingertip(hand), after);
}

TEST_F(TutorialHandTest, AUiHandFollowsAMovingButtonAndTurnsOverNearTheBottom) {
    Boot();
    StartLevel(3);
    Kavro::TutorialHand* hand = Overlay()->rightHandTutorial.get();
    Overlay()->gameObject()->SetActive(true);
    Overlay()->ShowElement(hand->gameObject(), true);

    // High on the screen the hand comes from below; at the bottom it points down from above.
    auto* slot = InGame()->listStreakBonusImg[4]->GetComponent<engine::ui::RectTransform>();
    auto* undo = InGame()->undoHelper->GetComponent<engine::ui::RectTransform>();
    for (auto* target : {slot, undo, slot}) {
        hand->PointAt(target);
        Frames(2);
        ExpectNear(Fingertip(hand), CentreOf(target));
        EXPECT_EQ(hand->art->localScale().y, target == undo ? -1.0f : 1.0f);
    }

    // The left hand reaches a button near the left side from the right, as the right hand does.
    // (The helper bar closes up round the middle on its own; put undo near the side here.)
    undo->set_anchoredPosition({-400.0f, undo->anchoredPosition().y});
    Kavro::TutorialHand* left = Overlay()->leftHandTutorial.get();
    Overlay()->ShowElement(left->gameObject(), true);
    for (auto [target, x] : {std::pair{undo, 1.0f}, std::pair{slot, -1.0f}}) {
        left->PointAt(target);
        Frames(2);
        EXPECT_EQ(left->art->localScale().x, x);
    }

    const engine::Vector2 was = CentreOf(slot);
    slot->set_anchoredPosition(slot->anchoredPosition() + engine::Vector2{-120.0f, 0.0f});
    Frames(2);
    EXPECT_NEAR(CentreOf(slot).x, was.x - 120.0f, 1.0f);
    ExpectNear(Fingertip(hand), CentreOf(slot));
}

}  // namespace
