// The recordings' checksum keeps each object's share until the object or something below it
// changes: every kind of change it reads must reach the checksum, and the kept shares must give
// what a fresh walk gives.
#include <gtest/gtest.h>

#include <functional>

#include "app/StateDigest.h"
#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "support/TestScene.h"

namespace {

using app::StateDigest;
using engine::GameObject;

// Gives the tree a component that can be disabled, removed and made to run routines. Frames(n)
// waits n times and then ends by itself, which changes the routine count without a call from the
// test.
class Waiter : public engine::Behaviour {
public:
    engine::Routine Frames(int n) {
        for (int i = 0; i < n; ++i) co_await engine::Wait::NextFrame();
    }
};

// Each test changes a small tree and compares two checksums of it: Sum, which reuses the shares
// kept from earlier calls, and Fresh, which walks everything again. Sum has to be taken first
// after a change, because Fresh renews the kept shares and would hide a stale one. The leaf sits
// two levels down, so a change there must also reach the shares of middle and root.
class StateDigestTest : public testing_support::SceneTest {
public:  // the table's changes reach in
    // root ─ middle ─ leaf (with a Waiter)
    //      └ sibling
    StateDigestTest() {
        Kavro::Pool::ClearAll();
        Build();
    }
    // Starts over with a new tree, as a case may have renamed, moved or destroyed parts of the
    // last one. The loop empties the whole root list because a case can leave the leaf as a second
    // root. The pointers below are all set again here.
    void Build() {
        while (!scene.roots().empty()) scene.DestroyImmediate(scene.roots().back().get());
        root = scene.CreateGameObject("root");
        middle = scene.CreateGameObject("middle", root->transform());
        sibling = scene.CreateGameObject("sibling", root->transform());
        leaf = scene.CreateGameObject("leaf", middle->transform());
        waiter = leaf->AddComponent<Waiter>();
        // This Frames comes from the scene fixture and runs the scene for one frame; it is not the
        // Waiter's routine of the same name.
        Frames(1);
    }
    engine::Scene& Objects() { return scene; }
    uint32_t Sum() { return StateDigest::Compute(scene); }
    uint32_t Fresh() { return StateDigest::ComputeAfresh(scene); }

    // The scene owns these objects. After a case that destroys the leaf or the waiter, its pointer
    // must not be used until Build sets it again.
    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* sibling = nullptr;
    GameObject* leaf = nullptr;
    Waiter* waiter = nullptr;
};

TEST_F(StateDigestTest, EveryChangeItReadsReachesTheChecksumFromDeepInTheTree) {
    struct Case {
        const char* what;
        std::function<void(StateDigestTest&)> change;
        // Runs before the first checksum, so what it does is not taken for the change under test.
        // Stopping routines needs it: with none running, there would be nothing to see.
        std::function<void(StateDigestTest&)> before = [](StateDigestTest&) {};
    };
    using T = StateDigestTest;
    // Ways of making a similar change have rows of their own, since a row only proves that the
    // call it makes marks the object. A new call that alters something the checksum reads needs a
    // row here too.
    const Case cases[] = {
        {"rename", [](T& t) { t.leaf->set_name("renamed"); }},
        {"deactivate", [](T& t) { t.leaf->SetActive(false); }},
        {"local position",
         [](T& t) {
             // A thousandth of a unit must be enough to show.
             t.leaf->transform()->set_localPosition({0, 0.001f, 0});
         }},
        {"world position",
         [](T& t) {
             t.leaf->transform()->set_position({3, 0, 0});
         }},
        {"translate",
         [](T& t) {
             t.leaf->transform()->Translate({0, 0, 1});
         }},
        {"local rotation",
         [](T& t) {
             t.leaf->transform()->set_localRotation(engine::Quaternion::Euler({0, 9, 0}));
         }},
        {"local euler angles",
         [](T& t) {
             t.leaf->transform()->set_localEulerAngles({5, 0, 0});
         }},
        {"world rotation",
         [](T& t) {
             t.leaf->transform()->set_rotation(engine::Quaternion::Euler({0, 0, 9}));
         }},
        {"rotate",
         [](T& t) {
             t.leaf->transform()->Rotate({0, 1, 0});
         }},
        {"local scale",
         [](T& t) {
             t.leaf->transform()->set_localScale({2, 1, 1});
         }},
        {"moved to another parent",
         [](T& t) { t.leaf->transform()->SetParent(t.sibling->transform()); }},
        {"moved to the scene root", [](T& t) { t.leaf->transform()->SetParent(nullptr); }},
        {"siblings reordered", [](T& t) { t.sibling->transform()->SetAsFirstSibling(); }},
        {"component added", [](T& t) { t.leaf->AddComponent<Waiter>(); }},
        {"component removed", [](T& t) { t.Objects().DestroyImmediate(t.waiter); }},
        {"child made", [](T& t) { t.Objects().CreateGameObject("new", t.leaf->transform()); }},
        {"child destroyed", [](T& t) { t.Objects().DestroyImmediate(t.leaf); }},
        {"behaviour disabled", [](T& t) { t.waiter->set_enabled(false); }},
        {"routine started", [](T& t) { t.waiter->StartRoutine(t.waiter->Frames(5)); }},
        {"routine stopped", [](T& t) { t.waiter->StopAllRoutines(); },
         [](T& t) { t.waiter->StartRoutine(t.waiter->Frames(5)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StateDigestTest& t = *this;
        Build();
        c.before(t);
        // This first call fills the kept shares, so the one after the change has something stale
        // to reuse if a mark is missing.
        const uint32_t before = Sum();
        ASSERT_EQ(before, Fresh());
        ASSERT_EQ(Sum(), before) << "nothing changed, nothing marked";
        c.change(t);
        const uint32_t after = Sum();
        // Both checks are needed. If the checksum did not read the changed value at all, Sum and
        // Fresh would still agree, and only this one would fail; the next fails when the value is
        // read but an old share was kept.
        EXPECT_NE(after, before);
        EXPECT_EQ(after, Fresh()) << "a kept share is stale";
    }
}

// Nothing here touches the object between frames: the routine ends inside the scene's own step,
// which has to mark the share as a direct call would.
TEST_F(StateDigestTest, ARoutineEndingInAFrameIsSeen) {
    waiter->StartRoutine(waiter->Frames(2));
    // Four frames for a routine of two waits, so the sums are compared while it waits, when it
    // ends and after that.
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        const uint32_t kept = Sum();  // before Fresh, which makes every share afresh
        EXPECT_EQ(kept, Fresh()) << "frame " << frame;
    }
    // Proves the routine did end within the loop; otherwise the comparisons above would never have
    // crossed its end.
    EXPECT_EQ(waiter->RoutineCount(), 0u);
}

}  // namespace
