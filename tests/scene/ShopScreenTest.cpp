// The shop through the driver, as a player reaches it: from home, a pack bought and confirmed.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "data/PlayerSecret.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/HomeDriverFixture.h"
#include "ui/PopupPurchaseSuccess.h"
#include "ui/PopupShop.h"

namespace {

using Kavro::PlayerSecret;
using Kavro::Pool;
using testing_support::json;

// Buys packs in the shop through the driver and checks the popups, the player's gold and the cards
// that remain. A purchase runs from a card's buy button to the confirmation popup and, after
// Frames, to either the success or the fail popup; the gold is compared with its value before the
// purchase. A scripted store failure skips the confirmation press. Other tests cover the icon
// chosen for a product and walking the card list with the keyboard.
constexpr const char* kShopTab = "Canvas/BottomBar/shopButton";
const std::string kCards = "Canvas/PopupShop/MainPanel/Cards/Viewport/Content/";
// Built from kCards, so it has to stay below it: globals in one source file are initialised in the
// order they are written.
const std::string kGoldPack = kCards + "Pack0/btnBuy";
constexpr const char* kConfirm = "Canvas/PopupStoreConfirm/MainPanel/confirmBtn";
constexpr const char* kCancel = "Canvas/PopupStoreConfirm/MainPanel/cancelBtn";
constexpr const char* kSuccess = "Canvas/PopupPurchaseSuccess";
constexpr const char* kFail = "Canvas/PopupPurchaseFail";

class ShopScreenTest : public testing_support::HomeDriverFixture {
protected:
    // Called after the store has been answered and before the result is read, since the result
    // popup does not have to be there in the same frame.
    void Frames() {
        Ok({{"cmd", "frames"}, {"n", 3}});
        Ok({{"cmd", "settle"}});
    }
};

TEST_F(ShopScreenTest, BuyAGoldPackFromHome) {
    ReturningPlayer(9);
    const int gold = Pool::Get<PlayerSecret>()->gold;
    Press(kShopTab);
    ASSERT_TRUE(Active("Canvas/PopupShop"));
    EXPECT_EQ(TextOf(kGoldPack + "/txtPrice"), "$1.99");
    EXPECT_TRUE(Active(kCards + "StarterPack"));
    Press(kGoldPack);
    ASSERT_TRUE(Active(kConfirm));
    EXPECT_EQ(TextOf("Canvas/PopupStoreConfirm/MainPanel/Question"), "Buy 500 Gold for $1.99?");
    EXPECT_EQ(Pool::Get<PlayerSecret>()->gold, gold);  // nothing before the confirmation
    Press(kConfirm);
    Frames();
    EXPECT_EQ(Pool::Get<PlayerSecret>()->gold, gold + 500);
    ASSERT_TRUE(Active(kSuccess));
    EXPECT_EQ(TextOf(std::string(kSuccess) + "/MainPanel/Contents"), "500 Gold");
    EXPECT_TRUE(Active(std::string(kSuccess) + "/MainPanel/IconDisc/Icon_coin"));
    EXPECT_FALSE(Active(std::string(kSuccess) + "/MainPanel/IconDisc/Icon_no_ads"));
    Press(std::string(kSuccess) + "/MainPanel/btnContinue");
    // The success popup takes time to close, so its absence is checked only after this wait.
    Ok({{"cmd", "wait"}, {"seconds", 2}});
    EXPECT_FALSE(Active(kSuccess));
    EXPECT_TRUE(Active("Canvas/PopupShop"));
}

TEST_F(ShopScreenTest, CancelOrAFailedPaymentShowsTheFailPopupAndPaysNothing) {
    ReturningPlayer(9);
    const int gold = Pool::Get<PlayerSecret>()->gold;
    Press(kShopTab);
    Press(kGoldPack);
    Press(kCancel);
    Frames();
    EXPECT_TRUE(Active(kFail));
    Press(std::string(kFail) + "/MainPanel/btnOk");
    // Scripts the next payment to fail. The buy press below then leads to the fail popup with no
    // confirm press in between.
    Ok({{"cmd", "store"}, {"next", {"fail"}}});
    Press(kGoldPack);
    Frames();
    EXPECT_TRUE(Active(kFail));
    EXPECT_FALSE(Active(kSuccess));
    // Compared after both attempts, so neither the cancelled nor the failed one may have paid out
    // anything.
    EXPECT_EQ(Pool::Get<PlayerSecret>()->gold, gold);
}

TEST_F(ShopScreenTest, TheCelebrationShowsWhatThePurchaseMainlyGave) {
    ReturningPlayer(9);
    // Both kinds of ad removal share one icon, while each city pack has its own. An id that is not
    // a known product falls back to the coin.
    const std::pair<const char*, const char*> cases[] = {
        {"com.domino.velmora.gold.1", "coin"},
        {"com.domino.velmora.noads", "no_ads"},
        {"com.domino.velmora.timenoads.1", "no_ads"},
        {"com.domino.velmora.mega.1", "add_tiles"},
        {"com.domino.velmora.tileback.rainbow", "collection"},
        {"city.pack.01", "rome"},
        {"city.pack.02", "new_york"},
        {"", "restore"},
        {"no.such.product", "coin"},
    };
    for (const auto& [id, icon] : cases)
        EXPECT_EQ(Kavro::PopupPurchaseSuccess::IconFor(id), icon) << id;
}

TEST_F(ShopScreenTest, TheArrowKeysWalkDownTheWholeCardList) {
    ReturningPlayer(9);
    Press(kShopTab);
    Frames();
    auto* shop = Pool::Get<Kavro::PopupShop>();
    ASSERT_TRUE(shop && shop->scrollBar && shop->scrollBar->content);
    const auto buttons = shop->scrollBar->content->GetComponentsInChildren<engine::ui::Button>();
    ASSERT_FALSE(buttons.empty());
    engine::ui::Button* last = buttons.back();
    // The last button must be missing from the reachable ones at first; otherwise reaching it
    // would not prove that moving the focus scrolls the list.
    const auto atStart = engine::ui::KeyboardFocus::Reachable();
    ASSERT_EQ(std::find(atStart.begin(), atStart.end(), last), atStart.end())
        << "the last card starts out of sight";
    bool reached = false;
    // Puts the focus on a control first, so the Down presses have a place to start from.
    Key("Tab");
    // One press per button plus four spare ones for controls passed on the way. The limit makes a
    // stuck focus fail the test instead of looping forever.
    for (size_t i = 0; i < buttons.size() + 4 && !reached; ++i) {
        Key("Down");
        reached = engine::ui::KeyboardFocus::focused() == last;
    }
    EXPECT_TRUE(reached) << "Down never reached the last card's button";
}

TEST_F(ShopScreenTest, TheStarterPackLeavesTheShopOnceBought) {
    ReturningPlayer(9);
    Press(kShopTab);
    Press(kCards + "StarterPack/btnBuy");
    Press(kConfirm);
    Frames();
    ASSERT_TRUE(Active(kSuccess));
    // Marked bought only when the player closes the celebration.
    EXPECT_FALSE(Pool::Get<PlayerSecret>()->starterPackBought);
    Press(std::string(kSuccess) + "/MainPanel/btnContinue");
    EXPECT_TRUE(Pool::Get<PlayerSecret>()->starterPackBought);
    EXPECT_FALSE(Active(kCards + "StarterPack"));
    // Brings the player back once more: the bought flag must have been kept for the card to stay
    // away.
    ReturningPlayer(9);
    Press(kShopTab);
    EXPECT_FALSE(Active(kCards + "StarterPack"));
}

}  // namespace
