// The tile rules: exposed and open faces of every kind and orientation, matching, and how a
// taken tile turns in the hand.
#include <gtest/gtest.h>

#include <string>

#include "board/DominoRules.h"

namespace {

using namespace Kavro;
using engine::Vector3;

// In order: the horizontal, vertical and reverted vertical angles. The cases below write the same
// angles out by hand, so a change here must be made there too.
const TileOrientations kO{{0, 0, 0}, {0, 90, 0}, {0, 270, 0}};
// Faces are passed to the rules by address, which lets a null pointer stand for a missing face.
const int A = 1, B = 2, C = 3, D = 4;

// Joins the listed faces in order, so "12" means A then B and an empty string means no face. Only
// the first count entries are read. One-digit values keep the result unambiguous.
std::string Ids(const FaceList<int>& f) {
    std::string s;
    for (int i = 0; i < f.count; ++i) s += std::to_string(*f.ids[i]);
    return s;
}

TEST(DominoRulesTest, ExposedFacesByKind) {
    struct Case {
        DominoType type;
        DominoDoorFace door;
        const char* expected;
    };
    // A door hides the face its leaf covers: TypeA covers A and leaves "2", TypeB covers B and
    // leaves "1". For a normal tile the door value makes no difference. Bread shows its first face
    // only; gold and moves tiles show none.
    const Case cases[] = {
        {DominoType::Normal, DominoDoorFace::TypeA, "12"},
        {DominoType::Normal, DominoDoorFace::TypeB, "12"},
        {DominoType::DoorFlip, DominoDoorFace::TypeA, "2"},
        {DominoType::DoorFlip, DominoDoorFace::TypeB, "1"},
        {DominoType::Bread, DominoDoorFace::TypeA, "1"},
        {DominoType::Gold, DominoDoorFace::TypeA, ""},
        {DominoType::Moves, DominoDoorFace::TypeA, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(ExposedFaces<int>(c.type, c.door, &A, &B)), c.expected)
            << static_cast<int>(c.type) << "/" << static_cast<int>(c.door);
    // A missing face is never exposed.
    EXPECT_EQ(Ids(ExposedFaces<int>(DominoType::Normal, DominoDoorFace::TypeA, &A, nullptr)), "1");
}

TEST(DominoRulesTest, OpenFacesByKindAndOrientation) {
    struct Case {
        DominoType type;
        Vector3 euler;
        bool holdingHorizontal;
        const char* expected;
    };
    // A normal hand tile opens both faces when horizontal, only A at 90 degrees and only B at 270.
    // Bread and gold offer A alone, and bread does so in all three orientations.
    const Case cases[] = {
        {DominoType::Normal, {0, 0, 0}, false, "12"},
        {DominoType::DoorFlip, {0, 0, 0}, false, "12"},
        {DominoType::Bread, {0, 0, 0}, false, "1"},
        {DominoType::Gold, {0, 0, 0}, false, "1"},
        {DominoType::Normal, {0, 90, 0}, false, "1"},
        {DominoType::Bread, {0, 90, 0}, false, "1"},
        {DominoType::Normal, {0, 270, 0}, false, "2"},
        {DominoType::Bread, {0, 270, 0}, false, "1"},
        // An orientation that is none of the three opens nothing.
        {DominoType::Normal, {0, 45, 0}, false, ""},
        // Treated as horizontal, both faces are open whatever the pose or kind.
        {DominoType::Normal, {0, 45, 0}, true, "12"},
        {DominoType::Bread, {0, 270, 0}, true, "12"},
        // Angles equal within the engine's tolerance count as the orientation.
        {DominoType::Normal, {0, 90.000001f, 0}, false, "1"},
    };
    // The angles are first reduced to a pose by MatchPose, so these cases cover that step and its
    // tolerance as well as the choice of faces.
    for (const Case& c : cases)
        EXPECT_EQ(Ids(OpenFaces<int>(c.type, MatchPose(c.euler, kO), c.holdingHorizontal, &A, &B)),
                  c.expected)
            << static_cast<int>(c.type) << " at " << c.euler.y;
}

TEST(DominoRulesTest, MatchingNeedsOneOpenFaceOnOneExposedFace) {
    // The hand is always A|B; a case varies its type and pose and the board tile it meets. The
    // last two arguments are the board tile's faces.
    auto match = [](DominoType hand, Vector3 pose, DominoType board, DominoDoorFace door,
                    const int* a, const int* b) {
        const FaceList<int> open = OpenFaces<int>(hand, MatchPose(pose, kO), false, &A, &B);
        // The hand's type is passed along with its open faces because gold needs no open face: at
        // 45 degrees the list is empty, and a gold hand still matches where a normal one does not.
        return Matches<int>(hand, open, ExposedFaces<int>(board, door, a, b));
    };
    struct Case {
        const char* what;
        bool got, expected;
    };
    // At 90 degrees only A, value 1, is open. A board tile 2|3 then fails although the hand also
    // holds a 2. Against a door 1|3, the leaf over A leaves 3 and fails, while the leaf over B
    // leaves 1 and matches.
    const Case cases[] = {
        {"shared face",
         match(DominoType::Normal, {0, 0, 0}, DominoType::Normal, DominoDoorFace::TypeA, &B, &C),
         true},
        {"nothing shared",
         match(DominoType::Normal, {0, 0, 0}, DominoType::Normal, DominoDoorFace::TypeA, &C, &D),
         false},
        {"closed face only",
         match(DominoType::Normal, {0, 90, 0}, DominoType::Normal, DominoDoorFace::TypeA, &B, &C),
         false},
        {"door hides the match",
         match(DominoType::Normal, {0, 90, 0}, DominoType::DoorFlip, DominoDoorFace::TypeA, &A, &C),
         false},
        {"door shows the match",
         match(DominoType::Normal, {0, 90, 0}, DominoType::DoorFlip, DominoDoorFace::TypeB, &A, &C),
         true},
        {"gold hand takes anything",
         match(DominoType::Gold, {0, 45, 0}, DominoType::Normal, DominoDoorFace::TypeA, &C, &D),
         true},
        {"gold board tile exposes nothing",
         match(DominoType::Normal, {0, 0, 0}, DominoType::Gold, DominoDoorFace::TypeA, &A, &B),
         false},
        {"double matches by either face",
         match(DominoType::Normal, {0, 270, 0}, DominoType::Normal, DominoDoorFace::TypeA, &B, &B),
         true},
        {"turned hand matches nothing",
         match(DominoType::Normal, {0, 45, 0}, DominoType::Normal, DominoDoorFace::TypeA, &A, &B),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(DominoRulesTest, TakenTileTurnsSoThatItsConnectingFaceCloses) {
    // Builds the hand as the rule sees it. The logical pose and the horizontal flag come from
    // separate angles, pose and current, so a hand can be described whose two angles differ.
    auto hand = [](DominoType type, const int* a, const int* b, Vector3 pose, Vector3 current) {
        HandView<int> h;
        h.type = type;
        h.a = a;
        h.b = b;
        h.logical = MatchPose(pose, kO);
        h.currentIsHorizontal = current == kO.horizontalTile;
        return h;
    };
    // H, V and R are the three angles of kO; X is none of them and stands for a hand caught in
    // mid-turn.
    const Vector3 H{0, 0, 0}, V{0, 90, 0}, R{0, 270, 0}, X{0, 45, 0};
    struct Case {
        const char* what;
        bool force;
        const int *ta, *tb;
        HandView<int> h;
        // When set, the rule receives a null hand and h is ignored.
        bool noHand;
        HoldingPose expected;
    };
    // The new pose leaves open the face that did not connect. A horizontal hand 1|2 taking 2|3
    // connects by the taken tile's A, so the tile goes to VerticalRevert, where only its B, the 3,
    // is open. Taking 3|1 connects by B and gives Vertical, with the 3 open again. Doubles have
    // the same value on either face and get Zero. When the pair is the same in the other order,
    // keeping the pose already works: a vertical 1|2 taking 2|1 leaves the 2 open.
    const Case cases[] = {
        {"forced horizontal", true, &A, &C, hand(DominoType::Normal, &A, &B, V, V), false,
         HoldingPose::Zero},
        {"no hand", false, &A, &C, {}, true, HoldingPose::Zero},
        {"double", false, &C, &C, hand(DominoType::Normal, &A, &C, V, V), false, HoldingPose::Zero},
        {"gold hand", false, &A, &C, hand(DominoType::Gold, nullptr, nullptr, H, H), false,
         HoldingPose::Horizontal},
        {"same pair same order on vertical", false, &A, &B, hand(DominoType::Normal, &A, &B, V, V),
         false, HoldingPose::VerticalRevert},
        {"same pair same order on reverted", false, &A, &B, hand(DominoType::Normal, &A, &B, R, R),
         false, HoldingPose::Vertical},
        {"same pair on a settled horizontal hand", false, &A, &B,
         hand(DominoType::Normal, &A, &B, H, H), false, HoldingPose::KeepHand},
        {"same pair other order keeps the pose", false, &B, &A,
         hand(DominoType::Normal, &A, &B, V, V), false, HoldingPose::KeepHand},
        {"horizontal hand, A connects", false, &B, &C, hand(DominoType::Normal, &A, &B, H, H),
         false, HoldingPose::VerticalRevert},
        {"horizontal hand, B connects", false, &C, &A, hand(DominoType::Normal, &A, &B, H, H),
         false, HoldingPose::Vertical},
        {"vertical hand (A open), A connects", false, &A, &C,
         hand(DominoType::Normal, &A, &B, V, V), false, HoldingPose::VerticalRevert},
        {"vertical hand (A open), B connects", false, &C, &A,
         hand(DominoType::Normal, &A, &B, V, V), false, HoldingPose::Vertical},
        {"reverted hand (B open), A connects", false, &B, &C,
         hand(DominoType::Normal, &A, &B, R, R), false, HoldingPose::VerticalRevert},
        {"turned hand falls back to vertical", false, &A, &C,
         hand(DominoType::Normal, &A, &B, X, X), false, HoldingPose::Vertical},
        {"bread hand, bread taken", false, &C, &C, hand(DominoType::Bread, &A, &A, H, H), false,
         HoldingPose::Zero},
        {"bread hand, A connects", false, &A, &C, hand(DominoType::Bread, &A, &A, H, H), false,
         HoldingPose::VerticalRevert},
    };
    // The null hand is chosen here, at the call, because the table stores its hands by value.
    for (const Case& c : cases)
        EXPECT_EQ(RotationForHolding<int>(c.force, c.ta, c.tb, c.noHand ? nullptr : &c.h),
                  c.expected)
            << c.what;
    // KeepHand has no angles of its own: it returns the ones passed in last.
    EXPECT_EQ(PoseEuler(HoldingPose::KeepHand, kO, {0, 90, 0}), (Vector3{0, 90, 0}));
    // The other poses come from the orientation table; here the last argument is empty and has no
    // effect.
    EXPECT_EQ(PoseEuler(HoldingPose::VerticalRevert, kO, {}), kO.verticalRevertTile);
}

}  // namespace
