// The helper buy popups: prices that rise with each use in the level, and what a purchase
// for gold grants.
#include <gtest/gtest.h>

#include <memory>

#include "board/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestScene.h"
#include "ui/PopupAddTileHelper.h"
#include "ui/PopupGoldTileHelper.h"
#include "ui/PopupUndoHelper.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace {

using namespace Kavro;

// Builds a board, an in-game screen and the three popups with just the parts that the purchase
// needs. A test may change the prices in config, then calls Boot, and then works the popups
// through Show, the buy handler and Hide.
class HelperPopupTest : public testing_support::SceneTest {
protected:
    HelperPopupTest() {
        Pool::ClearAll();
        engine::TweenManager::Clear();
        // The test keeps a share of the same config object that goes into the pool, so prices set
        // through this pointer are the ones the popups read.
        config = std::make_shared<GameConfig>();
        Pool::Set<GameConfig>(config);
        player = Pool::Get<PlayerSecret>();
        // Lives until the constructor returns, so the whole tree below is built inside it.
        engine::Scene::ConstructionScope build(scene);
        board = scene.CreateGameObject("Board")->AddComponent<GamePlayGroup>();
        engine::GameObject* root = Ui("UI", nullptr);
        group = root->AddComponent<UIGroup>();
        inGame = Ui("InGame", root)->AddComponent<ScreenInGame>();
        // This is the one stock label set up here, which is why the purchase test checks the text
        // for undo and not for the other two helpers.
        inGame->undoHelperCountTMP =
            Ui("UndoCount", inGame->gameObject())->AddComponent<engine::ui::Text>();
        addTile = MakePopup<PopupAddTileHelper>("AddTile", root);
        goldTile = MakePopup<PopupGoldTileHelper>("GoldTile", root);
        undo = MakePopup<PopupUndoHelper>("Undo", root);
    }
    ~HelperPopupTest() override { Pool::ClearAll(); }

    engine::GameObject* Ui(const char* name, engine::GameObject* parent) {
        engine::GameObject* go =
            scene.CreateGameObject(name, parent ? parent->transform() : nullptr);
        go->AddComponent<engine::ui::RectTransform>();
        return go;
    }
    // P must have the panel, button and price members of the helper popups. The object is switched
    // off last, so a popup stays hidden until Show.
    template <typename P>
    P* MakePopup(const char* name, engine::GameObject* parent) {
        engine::GameObject* go = Ui(name, parent);
        P* popup = go->AddComponent<P>();
        popup->mainPanel = Ui("Body", go);
        engine::GameObject* body = popup->mainPanel.get();
        popup->buyGold = Ui("BuyGold", body)->template AddComponent<engine::ui::Button>();
        popup->goldText = Ui("Price", body)->template AddComponent<engine::ui::Text>();
        go->SetActive(false);
        return popup;
    }
    // The board goes into the pool before the group is located, and one frame runs before a test
    // touches a popup. A test that needs its own prices sets them before this call.
    void Boot() {
        Pool::Set<GamePlayGroup>(board);
        group->LocateGroup();
        Frames(1);
    }

    std::shared_ptr<GameConfig> config;
    PlayerSecret* player = nullptr;
    GamePlayGroup* board = nullptr;
    UIGroup* group = nullptr;
    ScreenInGame* inGame = nullptr;
    PopupAddTileHelper* addTile = nullptr;
    PopupGoldTileHelper* goldTile = nullptr;
    PopupUndoHelper* undo = nullptr;
};

TEST_F(HelperPopupTest, PricesRiseWithEachUseInTheLevel) {
    config->goldBaseAddTileHelper = 100;
    config->gNextAddTileHelper = 50;
    config->goldBaseGoldTileHelper = 300;
    config->gNextGoldTileHelper = 200;
    config->goldBaseUndoHelper = 80;
    config->gNextUndoHelper = 40;
    Boot();
    struct Case {
        PopupHelperBase* popup;
        // Points at the live counter on the board, so that each row can set the number of uses
        // that its popup will read.
        int* uses;
        int usesThisLevel;
        int price;
        const char* placement;
    };
    // The price is the base plus the step times the uses in this level: two uses of add-tile give
    // 100 + 2 * 50 = 200, one of gold-tile gives 300 + 200 = 500, and three of undo give 80 + 3 *
    // 40 = 200.
    const Case cases[] = {
        {addTile, &board->numberAddTileHelperUse, 0, 100, "add3TileHelper"},
        {addTile, &board->numberAddTileHelperUse, 2, 200, "add3TileHelper"},
        {goldTile, &board->numberGoldTileHelperUse, 0, 300, "addGoldenTileHelper"},
        {goldTile, &board->numberGoldTileHelperUse, 1, 500, "addGoldenTileHelper"},
        {undo, &board->numberUndoHelperUse, 0, 80, "undoHelper"},
        {undo, &board->numberUndoHelperUse, 3, 200, "undoHelper"},
    };
    // Enough for the prices of 100 and 80 but not for 200, 300 or 500, so the rows cover the buy
    // button both enabled and disabled.
    player->gold = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        *c.uses = c.usesThisLevel;
        // The use count must be set before this call: the price is read right after it, with no
        // frame in between.
        c.popup->Show();
        EXPECT_EQ(c.popup->goldCostBuyHelper, c.price);
        EXPECT_EQ(c.popup->goldText->text, std::to_string(c.price));
        EXPECT_EQ(c.popup->buyGold->interactable, player->gold >= c.price);
        EXPECT_EQ(c.popup->sfaEventName, c.placement);
        c.popup->Hide();
        // Lets the popup finish closing, since the next row may show the same one again.
        Frames(30);
    }
}

TEST_F(HelperPopupTest, BuyingWithGoldGrantsTheBundleAndCloses) {
    Boot();
    struct Case {
        PopupHelperBase* popup;
        // A pointer to a member names the stock that the popup fills, so one loop can check three
        // different fields.
        int32_t PlayerSecret::*stock;
        int grant;
    };
    const Case cases[] = {{addTile, &PlayerSecret::addTileHelperCount, 2},
                          {goldTile, &PlayerSecret::goldTileHelperCount, 1},
                          {undo, &PlayerSecret::undoHelperCount, 3}};
    for (const Case& c : cases) {
        // Refilled for each popup, so that an earlier purchase cannot leave too little for the
        // next.
        player->gold = 1000;
        const int before = player->*c.stock;
        c.popup->Show();
        Frames(30);
        // Taken from the popup because this test leaves the config at its default prices, and
        // before the click so that it is the price shown to the player.
        const int price = c.popup->goldCostBuyHelper;
        c.popup->buyGold->onClick.Invoke();
        EXPECT_EQ(player->gold, 1000 - price);
        EXPECT_EQ(player->*c.stock, before + c.grant);
        // The popup counts as closed at once, but its object is switched off only after some
        // frames have run.
        EXPECT_FALSE(c.popup->IsShow);
        Frames(30);
        EXPECT_FALSE(c.popup->gameObject()->activeSelf());
    }
    EXPECT_EQ(inGame->undoHelperCountTMP->text, std::to_string(player->undoHelperCount));

    // Not enough gold: nothing is taken, nothing granted, the popup stays.
    player->gold = 10;
    const int undos = player->undoHelperCount;
    undo->Show();
    // The handler is called directly because the button is not interactable when the gold is
    // short. This tests the handler's own check, and it needs a default undo price above 10.
    undo->OnBuyGoldClick();
    EXPECT_EQ(player->gold, 10);
    EXPECT_EQ(player->undoHelperCount, undos);
    EXPECT_TRUE(undo->IsShow);
}

}  // namespace
