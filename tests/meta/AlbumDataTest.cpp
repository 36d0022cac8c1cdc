// The album's arithmetic and rules: tiles per picture and piece, the percentage label, the
// chest of each picture, the home button's mark, spending ink piece by piece with carry-over,
// a damaged album record, and a broken pictures asset.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/PlayerSecret.h"
#include "framework/Pool.h"
#include "meta/AlbumCatalogue.h"
#include "meta/AlbumData.h"
#include "meta/AlbumManager.h"
#include "platform/core/GameObject.h"
#include "platform/json/JsonAsset.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TestScene.h"

namespace {

using Kavro::AlbumData;
using Kavro::AlbumManager;
using Kavro::BonusDataReward;

// Checks the album from its arithmetic up to the catalogue that describes its pictures. The first
// tests call static functions with tables of numbers. The fixture then builds a picture by hand
// over a fresh player record: LoadData turns the record into fills, label and selected piece, and
// DrawPiece moves ink from tileDrawAlbum into the record and reports what that completed. Each
// picture is loaded before it is drawn on. The last test reads a broken asset and needs no scene.
TEST(AlbumArithmeticTest, TilesForPictureAndPiece) {
    // The whole starts at 100 and grows by 50 per id, so id 23 needs 100 + 23 * 50 = 1250. A piece
    // takes the whole-number quotient, 1250 / 7 = 178, so the pieces can add up to less than the
    // picture. Zero pieces must give 0 instead of dividing.
    const struct {
        int id, pieces, whole, perPiece;
    } cases[] = {{0, 10, 100, 10}, {0, 8, 100, 12},    {1, 8, 150, 18}, {2, 6, 200, 33},
                 {2, 4, 200, 50},  {23, 7, 1250, 178}, {5, 0, 350, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.pieces));
        EXPECT_EQ(AlbumData::GetTileNeedCompletePicture(c.id), c.whole);
        EXPECT_EQ(AlbumData::GetTileNeedCompletePicturePiece(c.id, c.pieces), c.perPiece);
    }
}

TEST(AlbumArithmeticTest, LabelFollowsTheFirstPiecesFillEdgeAndSitsOnLaterPiecesTops) {
    const engine::Vector2 centre{10, 20};
    // Piece 0's label goes down with the fill from the top edge, y = 20 + 50 - 100 * f: 0.4 gives
    // 30, and 1.7 is held at the bottom edge, -30. Piece 3 keeps the top edge, 70, whatever its
    // fill.
    const struct {
        int piece;
        float f, y;
        const char* text;
    } cases[] = {{0, 0.0f, 70, "0%"},  {0, 0.5f, 20, "50%"},     {0, 1.0f, -30, "100%"},
                 {0, 0.4f, 30, "40%"}, {0, 1.7f, -30, "100%"},   {3, 0.0f, 70, "0%"},
                 {3, 0.5f, 70, "50%"}, {0, 0.333f, 36.7f, "33%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.piece) + " " + std::to_string(c.f));
        const engine::Vector2 at = AlbumData::LabelPosition(c.piece, centre, 100, c.f);
        EXPECT_FLOAT_EQ(at.x, 10);
        EXPECT_NEAR(at.y, c.y, 0.01f);
        EXPECT_EQ(AlbumData::PercentText(std::min(c.f, 1.0f)), c.text);
    }
}

TEST(AlbumArithmeticTest, ChestOfEachPicture) {
    using R = BonusDataReward;
    // Gold is 100 for picture 1 and 50 more for each step, so picture 10 gives 100 + 9 * 50 = 550.
    // Rewards are compared by index, so their order counts too.
    const struct {
        int n;
        std::vector<std::pair<int, R>> rewards;
    } cases[] = {
        {1, {{100, R::Gold}, {3, R::UndoHelper}}},
        {4, {{250, R::Gold}, {3, R::UndoHelper}}},
        {5, {{300, R::Gold}, {3, R::UndoHelper}, {2, R::AddTileHelper}}},
        {10, {{550, R::Gold}, {3, R::UndoHelper}, {2, R::AddTileHelper}, {1, R::GoldTileHelper}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const auto got = AlbumManager::RewardsFor(c.n);
        ASSERT_EQ(got.size(), c.rewards.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].rewardAmount, c.rewards[i].first);
            EXPECT_EQ(got[i].typeReward, c.rewards[i].second);
        }
    }
}

// The arguments are waiting ink, finished pictures and total pictures: 23 of 24 still shows the
// mark, 24 of 24 hides it however much ink waits.
TEST(AlbumArithmeticTest, MarkOnlyWhileInkWaitsAndAPictureIsLeft) {
    EXPECT_TRUE(AlbumManager::ShowsNotification(1, 0, 24));
    EXPECT_TRUE(AlbumManager::ShowsNotification(40, 23, 24));
    EXPECT_FALSE(AlbumManager::ShowsNotification(0, 0, 24));
    EXPECT_FALSE(AlbumManager::ShowsNotification(-3, 0, 24));
    EXPECT_FALSE(AlbumManager::ShowsNotification(40, 24, 24)) << "every picture done";
}

// A picture of `pieces` pieces of 10 x 10 (and a label) over a fresh player record.
class AlbumDataTest : public testing_support::SceneTest {
protected:
    // The pool and the tweens outlive a test, so leftovers go first. LoadData takes no player, so
    // the record has to be in the pool before it is called.
    AlbumDataTest() {
        Kavro::Pool::ClearAll();
        engine::TweenManager::Clear();
        player = std::make_shared<Kavro::PlayerSecret>();
        player->InitDataAlBum();
        Kavro::Pool::Set<Kavro::PlayerSecret>(player);
    }
    ~AlbumDataTest() override { Kavro::Pool::ClearAll(); }

    // Pieces are 10 high and 20 apart, so piece k has its centre at y = -20k and its top at -20k +
    // 5, which the label check relies on. In a listPiece entry the outline comes first, then the
    // fill.
    AlbumData* Picture(int id, int pieces) {
        engine::Scene::ConstructionScope build(scene);
        engine::GameObject* root = Ui("Picture", nullptr);
        auto* album = root->AddComponent<AlbumData>();
        album->idAlbum = id;
        for (int k = 0; k < pieces; ++k) {
            engine::GameObject* fill = Ui("Fill", root);
            auto* rect = fill->GetComponent<engine::ui::RectTransform>();
            rect->set_sizeDelta({10, 10});
            rect->set_anchoredPosition({0, static_cast<float>(-20 * k)});
            engine::GameObject* outline = Ui("Outline", root);
            album->listPiece.push_back({outline->AddComponent<engine::ui::Image>(),
                                        fill->AddComponent<engine::ui::Image>()});
        }
        engine::GameObject* label = Ui("Label", root);
        album->titlePercentageRect = label->GetComponent<engine::ui::RectTransform>();
        album->titlePercentageTMP = label->AddComponent<engine::ui::Text>();
        return album;
    }
    engine::GameObject* Ui(const char* name, engine::GameObject* parent) {
        engine::GameObject* go =
            scene.CreateGameObject(name, parent ? parent->transform() : nullptr);
        go->AddComponent<engine::ui::RectTransform>();
        return go;
    }
    // Needs playerAlbumData to be set, so it can't be used once a test has reset that table.
    int Spent(int id, int piece) { return (*player->playerAlbumData)[id][piece]; }
    std::shared_ptr<Kavro::PlayerSecret> player;
};

TEST_F(AlbumDataTest, TheTenthTileFillsAPieceAndMovesTheLabelToTheNextWithZero) {
    AlbumData* album = Picture(0, 10);  // 10 tiles a piece
    player->tileDrawAlbum = 25;
    album->LoadData();
    EXPECT_EQ(album->currentPieceSelected, 0);
    // Nine single tiles stop one short of the ten a piece needs, so the label reads 90% and the
    // outline stays.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(album->DrawPiece(*player, 1).pieceCompleted);
    EXPECT_EQ(album->titlePercentageTMP->text, "90%");
    EXPECT_TRUE(album->listPiece[0].outLineImg->gameObject()->activeSelf());
    const AlbumData::DrawResult tenth = album->DrawPiece(*player, 1);
    EXPECT_TRUE(tenth.pieceCompleted);
    EXPECT_FALSE(tenth.pictureCompleted);
    EXPECT_EQ(album->currentPieceSelected, 1);
    EXPECT_FALSE(album->listPiece[0].outLineImg->gameObject()->activeSelf());
    EXPECT_EQ(album->titlePercentageTMP->text, "0%");
    // The label sits on the top edge of piece 1 (centre y -20, height 10).
    EXPECT_FLOAT_EQ(album->titlePercentageRect->anchoredPosition().y, -15);
    EXPECT_EQ(player->tileDrawAlbum, 15);
    EXPECT_EQ(Spent(0, 0), 10);
}

TEST_F(AlbumDataTest, InkCarriesOverAndAFinishedPictureTakesNoMore) {
    AlbumData* album = Picture(1, 8);  // 150 tiles: 8 pieces of 18, 144 in all
    player->tileDrawAlbum = 200;
    album->LoadData();
    int completed = 0;
    bool done = false;
    // 144 draws should be enough; the limit of 300 ends the loop if the picture never completes.
    for (int i = 0; i < 300 && !done; ++i) {
        const AlbumData::DrawResult r = album->DrawPiece(*player, 1);
        completed += r.pieceCompleted;
        done = r.pictureCompleted;
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(completed, 8);
    EXPECT_EQ(player->tileDrawAlbum, 200 - 144);
    EXPECT_FALSE(album->DrawPiece(*player, 1).spent);
    EXPECT_EQ(player->tileDrawAlbum, 56);
    // Done although the pieces add up to less than the whole picture's 150.
    EXPECT_FLOAT_EQ(album->PictureFraction(*player), 1.0f);
    // LoadData must reach the same verdict from the stored counts, 18 in each of the 8 pieces.
    album->LoadData();
    EXPECT_TRUE(album->isDone);
}

TEST_F(AlbumDataTest, NoInkOrAStackOfPressesNeverTakesTheCountBelowZero) {
    AlbumData* album = Picture(0, 4);  // 25 a piece
    player->tileDrawAlbum = 0;
    album->LoadData();
    EXPECT_FALSE(album->DrawPiece(*player, 1).spent);
    player->tileDrawAlbum = 3;
    // A request for 10 with 3 in hand still counts as spent, and the record gains the 3 used, not
    // the 10 asked for.
    EXPECT_TRUE(album->DrawPiece(*player, 10).spent);
    EXPECT_EQ(player->tileDrawAlbum, 0);
    EXPECT_EQ(Spent(0, 0), 3);
}

TEST_F(AlbumDataTest, ADamagedRecordLoadsAsTheNearestSafeState) {
    AlbumData* album = Picture(2, 4);  // 50 a piece
    // A reference into the player's table, valid only until playerAlbumData is reset below.
    auto& pieces = (*player->playerAlbumData)[2];
    pieces[0] = 9000;  // past the need: complete
    pieces[1] = -7;    // negative: nothing spent
    pieces[2] = 50;
    (*player->playerAlbumData)[2].erase(3);  // missing
    album->LoadData();
    EXPECT_FALSE(album->isDone);
    // Pieces 0 and 2 are complete at 9000 and 50, so the first with work left is 1, where -7
    // counts as 0.
    EXPECT_EQ(album->currentPieceSelected, 1);
    EXPECT_FLOAT_EQ(album->listPiece[0].mainImg->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(album->listPiece[1].mainImg->fillAmount, 0.0f);
    EXPECT_EQ(album->titlePercentageTMP->text, "0%");
    player->tileDrawAlbum = 1;
    album->DrawPiece(*player, 1);
    EXPECT_EQ(Spent(2, 1), 1) << "the negative count starts again from zero";

    // A record without the album table at all.
    player->playerAlbumData.reset();
    album->LoadData();
    EXPECT_EQ(album->currentPieceSelected, 0);
    player->tileDrawAlbum = 1;
    // Drawing, too, has to cope with the table being gone, not just loading.
    EXPECT_TRUE(album->DrawPiece(*player, 1).spent);
}

// Ids 1, 0 and 3 survive. The six warnings are for the entry without pieces, the eleven pieces cut
// to 10, the unknown drawing, the second id 1, id 100 and the missing id.
TEST(AlbumCatalogueTest, BrokenEntriesAreSkippedOrCutWithAWarning) {
    testing_support::LogCapture log;
    const engine::JsonAsset json = engine::JsonAsset::Parse(R"({"version":1,"pictures":[
        {"id":1,"title":"B","drawing":"known","pieces":["a","b","c","d"]},
        {"id":0,"title":"A","drawing":"known","pieces":["a","b","c","d","e"]},
        {"id":2,"title":"No pieces","drawing":"known","pieces":[]},
        {"id":3,"title":"Eleven","drawing":"known",
         "pieces":["1","2","3","4","5","6","7","8","9","10","11"]},
        {"id":4,"title":"Lost","drawing":"gone","pieces":["a","b","c","d"]},
        {"id":1,"title":"Twice","drawing":"known","pieces":["a","b","c","d"]},
        {"id":100,"title":"Too far","drawing":"known","pieces":["a","b","c","d"]},
        {"title":"No id","drawing":"known","pieces":["a","b","c","d"]}]})",
                                                            "Albums.json");
    const auto pictures =
        Kavro::AlbumCatalogue::Read(json, [](const std::string& name) { return name == "known"; });
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].id, 0) << "in id order";
    EXPECT_EQ(pictures[1].id, 1);
    // The first entry with a given id wins: B stays and Twice is dropped.
    EXPECT_EQ(pictures[1].title, "B");
    EXPECT_EQ(pictures[2].id, 3);
    EXPECT_EQ(pictures[2].pieces.size(), 10u);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 6);
}

}  // namespace
