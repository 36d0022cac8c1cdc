// How the board looks while it is played: tiles that stay on the board keep their size after
// a take.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "scene/GameScene.h"
#include "support/PlayLevelFixture.h"

namespace {

using Kavro::Domino;

class BoardLookTest : public testing_support::PlayLevelFixture {};

TEST_F(BoardLookTest, TilesLeftOnTheBoardDoNotReplayTheirEntranceAfterATake) {
    scene.Load(scene::BuildGameScene);
    WaitUntilOpen();
    Frames(60);
    for (int take = 0; take < 2; ++take) {
        Domino* match = Board()->GetDominoCanMatch();
        ASSERT_NE(match, nullptr);
        TapAt(TopOf(match));
        float smallest = 1.0f;
        for (int frame = 0; frame < 40; ++frame) {
            Frames(1);
            for (const Domino* d : Board()->listDomino)
                if (d->anim) smallest = std::min(smallest, d->anim->visualScale());
        }
        EXPECT_GT(smallest, 0.99f) << "a tile left on the board shrank after take " << take;
    }
}

}  // namespace
