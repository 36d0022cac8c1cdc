// The album as a player meets it through the driver: ink from won levels, opening the album
// from home, holding print until a picture completes, the chest paid only on the claim, the
// next picture, ink carried over, and a damaged album record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "anim/SpineAnimOT.h"
#include "meta/AlbumData.h"
#include "meta/AlbumManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TrackEntry.h"
#include "platform/ui/Image.h"
#include "support/HomeDriverFixture.h"

namespace {

using json = nlohmann::json;
using testing_support::kPlay;

class AlbumTest : public testing_support::HomeDriverFixture {
protected:
    // The record as the store holds it, so that every check is also a check of the save.
    json Record() { return Ok({{"cmd", "state"}})["saved"]; }
    bool Showing(const std::string& path) {
        const json ui = Ask({{"cmd", "ui"}, {"path", path}});
        return ui["ok"] == true && ui["visible"] == true;
    }
};

constexpr const char* kAlbumButton = "Canvas/ScreenHome/mainPanel/leftGroups/collectionBtn";
constexpr const char* kPrint = "Canvas/ScreenHome/AlbumView/stageDraw/holdToPrintBtn";
constexpr const char* kClaim = "Canvas/ScreenHome/AlbumRewardPanel/tapToClaim";
constexpr const char* kNext = "Canvas/ScreenHome/AlbumView/nextBtn";
constexpr const char* kContinue = "Canvas/ScreenHome/AlbumView/btnContinue";
constexpr const char* kTitle = "Canvas/ScreenHome/AlbumView/Card/currentPictureNameTMP";
constexpr const char* kBadge = "Canvas/ScreenHome/AlbumView/processImage/processImageFillTMP";
constexpr const char* kMark = "Canvas/ScreenHome/mainPanel/leftGroups/collectionBtn";

TEST_F(AlbumTest, HoldingPrintCompletesThePictureAndTheChestPaysOnlyOnTheClaim) {
    ReturningPlayer(8);
    // Picture 0 needs 100 tiles in 8 pieces of 12: 96 in all; 130 leaves 34 over.
    Ok({{"cmd", "player"}, {"set", {{"tileDrawAlbum", 130}, {"gold", 0}}}});
    EXPECT_EQ(TextOf(kBadge), "0%");
    Press(kAlbumButton);
    ASSERT_TRUE(Showing(kPrint));
    EXPECT_EQ(TextOf(kTitle), "Sunny Farm");

    // A tap prints one tile.
    Press(kPrint);
    EXPECT_EQ(Record()["tileDrawAlbum"], 129);

    // Holding prints at the button's rate, far more than one tile a second.
    Ok({{"cmd", "hold"}, {"path", kPrint}, {"seconds", 2}});
    const int afterTwoSeconds = Record()["tileDrawAlbum"];
    EXPECT_LT(afterTwoSeconds, 129 - 10);

    Ok({{"cmd", "hold"}, {"path", kPrint}, {"seconds", 10}});
    json player = Record();
    EXPECT_EQ(player["tileDrawAlbum"], 34) << "a completed picture takes no more ink";
    // The button prints faster than a fill animates: every finished piece still ends full.
    auto* album = scene->FindObjectOfType<Kavro::AlbumManager>();
    ASSERT_NE(album, nullptr);
    for (const Kavro::AlbumPiece& piece : album->listAlbumData.front()->listPiece)
        EXPECT_EQ(piece.mainImg->fillAmount, 1.0f);
    Ok({{"cmd", "wait"}, {"seconds", 5}});
    ASSERT_TRUE(Showing(kClaim)) << "the chest opens after the mascot takes the picture";
    EXPECT_EQ(Record()["gold"], 0) << "nothing is paid before the claim";
    EXPECT_EQ(Record()["currentAlbum"], 0);

    const int undo = Record()["undoHelperCount"];
    Press(kClaim);
    player = Record();
    EXPECT_EQ(player["gold"], 100);
    EXPECT_EQ(player["undoHelperCount"], undo + 3);
    EXPECT_EQ(player["currentAlbum"], 1);
    ASSERT_TRUE(Showing(kNext));
    EXPECT_FALSE(Showing(kPrint));

    Ok({{"cmd", "wait"}, {"seconds", 0.5}});
    // The rest of the ink goes to the next picture.
    Press(kNext);
    Ok({{"cmd", "wait"}, {"seconds", 1}});
    EXPECT_EQ(TextOf(kTitle), "Day at the Beach");
    ASSERT_TRUE(Showing(kPrint));
    Ok({{"cmd", "hold"}, {"path", kPrint}, {"seconds", 10}});
    player = Record();
    EXPECT_EQ(player["tileDrawAlbum"], 0);
    EXPECT_EQ(player["playerAlbumData"]["1"]["0"], 18) << "picture 1 has 8 pieces of 18";
    EXPECT_EQ(player["playerAlbumData"]["1"]["1"], 16);
    // Out of ink: continue instead of print, and back home the badge shows the new picture.
    ASSERT_TRUE(Showing(kContinue));
    EXPECT_FALSE(Showing(kPrint));
    Press(kContinue);
    EXPECT_EQ(TextOf(kBadge), "23%");  // 34 of 150
    EXPECT_EQ(Focus(), "ScreenHome");
    EXPECT_TRUE(Showing("Canvas/ScreenHome/mainPanel/playBtn"));

    // All of it was saved: a restart shows the same album.
    Start();
    player = Record();
    EXPECT_EQ(player["currentAlbum"], 1);
    EXPECT_EQ(player["gold"], 100);
    EXPECT_EQ(player["playerAlbumData"]["1"]["1"], 16);
    EXPECT_EQ(TextOf(kBadge), "23%");
}

TEST_F(AlbumTest, InkFromAWonLevelSurvivesAKillAndOpensTheAlbumToPrint) {
    ReturningPlayer(8);
    Press(kPlay);
    WinLevel(8);
    const int ink = Record()["tileDrawAlbum"];
    EXPECT_GT(ink, 0) << "every tile taken in a won level is a tile of ink";
    Stop();  // killed with no further frame
    Start();
    EXPECT_EQ(Record()["tileDrawAlbum"], ink);
    Press(kAlbumButton);
    ASSERT_TRUE(Showing(kPrint));
    Press(kPrint);
    EXPECT_EQ(Record()["tileDrawAlbum"], ink - 1);
}

TEST_F(AlbumTest, TheAlbumButtonsMarkShowsExactlyWhileInkWaits) {
    ReturningPlayer(8);
    const std::string mark = std::string(kMark) + "/notiCollectionImg";
    const struct {
        int ink;
        bool mark;
    } cases[] = {{0, false}, {5, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ink);
        Ok({{"cmd", "player"}, {"set", {{"tileDrawAlbum", c.ink}}}});
        Press("Canvas/BottomBar/themeButton");
        Press("Canvas/BottomBar/homeButton");
        const json ui = Ask({{"cmd", "ui"}, {"path", mark}});
        ASSERT_EQ(ui["ok"], true) << ui.dump();
        EXPECT_EQ(ui["active"], c.mark);
    }
}

TEST_F(AlbumTest, WithoutInkTheAlbumOpensToBrowseAndEveryButtonLeadsSomewhere) {
    ReturningPlayer(8);
    Press(kAlbumButton);
    EXPECT_FALSE(Showing(kPrint));
    ASSERT_TRUE(Showing(kContinue));
    const std::string next = "Canvas/ScreenHome/AlbumView/stageChangePicture/nextPictureBtn";
    const std::string back = "Canvas/ScreenHome/AlbumView/stageChangePicture/backPictureBtn";
    EXPECT_FALSE(Showing(back));
    Press(next);
    EXPECT_EQ(TextOf(kTitle), "Day at the Beach");
    EXPECT_TRUE(Showing(back));
    Press(back);
    EXPECT_EQ(TextOf(kTitle), "Sunny Farm");
    Press(kContinue);
    EXPECT_EQ(Focus(), "ScreenHome");
    EXPECT_FALSE(Showing(kContinue));
}

// Only pictures near the one shown hold their art, so browsing the whole album never keeps every
// picture's textures; a picture without art shows nothing rather than blank rectangles.
TEST_F(AlbumTest, BrowsingDrawsThePicturesNearTheOneShownAndLetsGoOfFarOnes) {
    ReturningPlayer(8);
    Press(kAlbumButton);
    const std::string next = "Canvas/ScreenHome/AlbumView/stageChangePicture/nextPictureBtn";
    for (int i = 0; i < 5; ++i) Press(next);
    Ok({{"cmd", "settle"}});
    auto* album = scene->FindObjectOfType<Kavro::AlbumManager>();
    ASSERT_NE(album, nullptr);
    ASSERT_EQ(album->currentPictureSelect, 5);
    for (int32_t i = 0; i < album->AlbumCount(); ++i) {
        SCOPED_TRACE(i);
        const auto& piece = album->listAlbumData[static_cast<size_t>(i)]->listPiece.front();
        const bool near = std::abs(i - 5) <= 1, far = std::abs(i - 5) > 2;
        if (near) {
            EXPECT_TRUE(piece.mainImg->sprite.valid());
            EXPECT_TRUE(piece.outLineImg->sprite.valid());
            EXPECT_EQ(piece.mainImg->color.a, 1.0f);
        }
        if (far) {
            EXPECT_FALSE(piece.mainImg->sprite.valid());
            EXPECT_EQ(piece.mainImg->color.a, 0.0f);
            EXPECT_EQ(piece.outLineImg->color.a, 0.0f);
        }
    }
}

// The mascot's idle loop gives way to its second idle every few seconds and comes back to it;
// at home the mascot is hidden and its sequence stopped.
TEST_F(AlbumTest, TheMascotBreaksItsIdleEveryFewSeconds) {
    ReturningPlayer(8);
    Press(kAlbumButton);
    auto* album = scene->FindObjectOfType<Kavro::AlbumManager>();
    ASSERT_NE(album, nullptr);
    auto playing = [&]() -> std::string {
        engine::SkeletonGraphic* s = album->mascotAlbum->thisSkeletonControl();
        const engine::TrackEntry* t =
            s && s->AnimationState() ? s->AnimationState()->GetCurrent(0) : nullptr;
        return t ? t->name() : "";
    };
    EXPECT_EQ(playing(), "1-Vevo_Idle");
    Ok({{"cmd", "wait"}, {"seconds", 3.4}});
    EXPECT_EQ(playing(), "2-Vevo_Idle_2");
    Ok({{"cmd", "wait"}, {"seconds", 1.8}});
    EXPECT_EQ(playing(), "1-Vevo_Idle");
    Ok({{"cmd", "wait"}, {"seconds", 3}});
    EXPECT_EQ(playing(), "2-Vevo_Idle_2") << "and again";
    Press("Canvas/ScreenHome/AlbumView/btnContinue");
    EXPECT_FALSE(album->mascotAlbum->gameObject()->activeSelf());
}

TEST_F(AlbumTest, ADamagedAlbumRecordLoadsSafely) {
    ReturningPlayer(8);
    // An album index past the last picture: ink goes to the first unfinished picture.
    Ok({{"cmd", "player"}, {"set", {{"currentAlbum", 60}, {"tileDrawAlbum", 3}}}});
    Stop();
    Start();
    Press(kAlbumButton);
    EXPECT_EQ(Record()["currentAlbum"], 0) << "the first unfinished picture gets the ink";
    EXPECT_EQ(TextOf(kTitle), "Sunny Farm");
    Press(kPrint);
    EXPECT_EQ(Record()["tileDrawAlbum"], 2);
}

}  // namespace
