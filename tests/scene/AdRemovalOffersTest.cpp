// The ad-removal offers as a player meets them: the no-ads popup from home, and the shop's
// one-time cards, which rearrange as they are bought; and the shop's cards laid out so their
// text never runs under the price button.
#include <gtest/gtest.h>

#include "data/PlayerSecret.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/HomeDriverFixture.h"
#include "ui/DiscountPackUI.h"
#include "ui/PopupNoAds.h"
#include "ui/PopupShop.h"
#include "ui/RemoveAdsBundlePackUI.h"
#include "ui/RemoveAdsPackUI.h"
#include "ui/UIGroup.h"

namespace {

using Kavro::PlayerSecret;
using Kavro::Pool;
using testing_support::json;

const std::string kCards = "Canvas/PopupShop/MainPanel/Cards/Viewport/Content/";
const std::string kNoAds = "Canvas/PopupNoAds";
const std::string kNoAdsCard = kNoAds + "/MainPanel/RemoveAdsPack/";
const std::string kHomeNoAds = "Canvas/ScreenHome/mainPanel/rightGroups/noAdsPackage";
constexpr const char* kShopTab = "Canvas/BottomBar/shopButton";
constexpr const char* kConfirm = "Canvas/PopupStoreConfirm/MainPanel/confirmBtn";
const std::string kContinue = "Canvas/PopupPurchaseSuccess/MainPanel/btnContinue";

class AdRemovalOffersTest : public testing_support::HomeDriverFixture {
protected:
    PlayerSecret& Player() { return *Pool::Get<PlayerSecret>(); }
    Kavro::UIGroup& Ui() { return *Pool::Get<Kavro::UIGroup>(); }
    void Frames(int n) { Ok({{"cmd", "frames"}, {"n", n}}); }
    // Buys through the store's dialog and closes the celebration; not settled, so that a test
    // can watch what follows.
    void BuyAndClose(const std::string& buyButton) {
        Press(buyButton);
        Press(kConfirm);
        Frames(5);
        Ok({{"cmd", "settle"}});
        Ok({{"cmd", "press"}, {"path", kContinue}});
    }
    static float Scale(engine::GameObject* o) { return o->transform()->localScale().x; }
};

TEST_F(AdRemovalOffersTest, TheShopOffersWhatTheRecordCallsFor) {
    const struct {
        const char* name;
        bool starterBought, noAds, bundleBought, discountBought;
        bool starter, bundle, discount, discountBuy, removeAdsBuy;
    } cases[] = {
        {"new player", false, false, false, false, true, true, false, false, true},
        {"starter bought", true, false, false, false, false, true, false, false, true},
        {"ads removed", false, true, false, false, true, false, true, true, false},
        {"bundle bought", false, true, true, false, true, false, true, true, false},
        {"discount bought too", true, true, true, true, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturningPlayer(9);
        Player().starterPackBought = c.starterBought;
        Player().isNoAds = c.noAds;
        Player().noAdsBundleBought = c.bundleBought;
        Player().discountBundleBought = c.discountBought;
        // A no-ads flag takes the banner away on the next frame, and the bottom bar comes down
        // into its room: let that happen before the tap, not under it.
        Frames(2);
        Press(kShopTab);
        EXPECT_EQ(Active(kCards + "StarterPack"), c.starter);
        EXPECT_EQ(Active(kCards + "NoAdsBundle"), c.bundle);
        EXPECT_EQ(Active(kCards + "DiscountBundle"), c.discount);
        if (c.discount) {
            EXPECT_EQ(Active(kCards + "DiscountBundle/btnBuy"), c.discountBuy);
            EXPECT_EQ(Active(kCards + "DiscountBundle/discountTag"), c.discountBuy);
            EXPECT_EQ(Active(kCards + "DiscountBundle/groupPurchased"), !c.discountBuy);
        }
        EXPECT_EQ(Active(kCards + "RemoveAds/btnBuy"), c.removeAdsBuy);
        EXPECT_EQ(Active(kCards + "RemoveAds/groupPurchased"), !c.removeAdsBuy);
    }
}

TEST_F(AdRemovalOffersTest, RemovingAdsInTheShopSwapsTheBundleForTheDiscount) {
    ReturningPlayer(9);
    Press(kShopTab);
    auto& shop = *dynamic_cast<Kavro::PopupShop*>(Ui().popupShop.get());
    engine::GameObject* bundle = shop.noAdsBundle->gameObject();
    engine::GameObject* discount = shop.discountBundle->gameObject();
    BuyAndClose(kCards + "RemoveAds/btnBuy");
    EXPECT_TRUE(Player().isNoAds);
    EXPECT_TRUE(Active(kCards + "RemoveAds/groupPurchased"));
    // Half a second after the celebration closes, the bundle shrinks and the discount grows.
    Frames(24);
    EXPECT_TRUE(bundle->activeSelf());
    EXPECT_FLOAT_EQ(Scale(bundle), 1.0f);
    EXPECT_FALSE(discount->activeSelf());
    Frames(18);
    EXPECT_NE(Scale(bundle), 1.0f);  // shrinking, after an in-back swell
    EXPECT_TRUE(discount->activeSelf());
    EXPECT_GT(Scale(discount), 0.0f);
    EXPECT_LT(Scale(discount), 1.0f);
    Frames(30);
    EXPECT_FALSE(bundle->activeSelf());
    EXPECT_FLOAT_EQ(Scale(discount), 1.0f);
    EXPECT_TRUE(Active(kCards + "DiscountBundle/btnBuy"));

    // Bought next, the discount keeps its card and shows it bought, also after a restart.
    BuyAndClose(kCards + "DiscountBundle/btnBuy");
    Ok({{"cmd", "settle"}});
    EXPECT_TRUE(Player().discountBundleBought);
    EXPECT_TRUE(Active(kCards + "DiscountBundle/groupPurchased"));
    ReturningPlayer(9);
    Press(kShopTab);
    EXPECT_FALSE(Active(kCards + "NoAdsBundle"));
    EXPECT_TRUE(Active(kCards + "DiscountBundle/groupPurchased"));
    EXPECT_FALSE(Active(kHomeNoAds));
}

TEST_F(AdRemovalOffersTest, TheStarterPackShrinksAwayASecondAfterTheCelebration) {
    ReturningPlayer(9);
    Press(kShopTab);
    engine::GameObject* starter =
        dynamic_cast<Kavro::PopupShop*>(Ui().popupShop.get())->starterPackContainer.get();
    BuyAndClose(kCards + "StarterPack/btnBuy");
    EXPECT_TRUE(Player().starterPackBought);
    Frames(54);
    EXPECT_TRUE(starter->activeSelf());
    EXPECT_FLOAT_EQ(Scale(starter), 1.0f);
    Frames(24);
    EXPECT_TRUE(starter->activeSelf());
    EXPECT_LT(Scale(starter), 1.0f);
    Frames(20);
    EXPECT_FALSE(starter->activeSelf());
}

TEST_F(AdRemovalOffersTest, TheNoAdsPopupFromHomeBuysOrStepsAside) {
    ReturningPlayer(9);
    Player().requiredShowNoAdsPack = true;
    Ok({{"cmd", "press"}, {"path", kHomeNoAds}});
    auto& popup = *dynamic_cast<Kavro::PopupNoAds*>(Ui().popupNoAds.get());
    engine::GameObject* buy = Ui().popupNoAds->gameObject()
                                  ->transform()
                                  ->Find("MainPanel/RemoveAdsPack/btnBuy")
                                  ->gameObject();
    Frames(2);
    EXPECT_LT(Scale(buy), 0.5f);  // the buttons grow in
    Ok({{"cmd", "settle"}});
    EXPECT_FLOAT_EQ(Scale(buy), 1.0f);
    EXPECT_FALSE(Player().requiredShowNoAdsPack);
    EXPECT_EQ(TextOf(kNoAdsCard + "btnBuy/txtPrice"), "$3.99");
    EXPECT_FALSE(Active(kNoAdsCard + "groupPurchased"));
    Press(kNoAdsCard + "BtnNotNow");
    EXPECT_FALSE(Active(kNoAds));
    EXPECT_FALSE(Player().isNoAds);

    Press(kHomeNoAds);
    BuyAndClose(kNoAdsCard + "btnBuy");
    Ok({{"cmd", "settle"}});
    EXPECT_TRUE(Player().isNoAds);
    EXPECT_FALSE(Active(kNoAds));
    EXPECT_FALSE(Active(kHomeNoAds));
    // Opened again (the daily offer cannot, with ads gone), it only says thank you.
    popup.Show();
    Ok({{"cmd", "settle"}});
    EXPECT_TRUE(Active(kNoAdsCard + "groupPurchased"));
    EXPECT_FALSE(Active(kNoAdsCard + "btnBuy"));
    EXPECT_FALSE(Active(kNoAdsCard + "BtnNotNow"));
    Press(kNoAds + "/MainPanel/btnClose");
    EXPECT_FALSE(Active(kNoAds));
}

// Every card's name and contents fit their boxes, and the boxes end before the price button.
TEST_F(AdRemovalOffersTest, CardTextNeverRunsUnderThePriceButton) {
    ReturningPlayer(9);
    Player().isNoAds = true;  // the discount card shows too
    Frames(2);                // the banner leaves, and the bottom bar comes down
    Press(kShopTab);
    const json tree = Ok({{"cmd", "ui_tree"}});
    int checked = 0;
    for (const auto& o : tree["objects"]) {
        const std::string path = o["path"];
        if (!path.starts_with(kCards) || !o["active"].get<bool>()) continue;
        const bool title = path.ends_with("/Title"), contents = path.ends_with("/Contents");
        if (!title && !contents) continue;
        const std::string card = path.substr(0, path.rfind('/'));
        if (card.find('/', kCards.size()) != std::string::npos) continue;  // a card's own text
        SCOPED_TRACE(path);
        const json box = o["rect"];
        const json buy = Ok({{"cmd", "ui"}, {"path", card + "/btnBuy"}})["rect"];
        EXPECT_LE(box["x"].get<double>() + box["width"].get<double>(), buy["x"].get<double>());
        auto* text = scene->Find(path)->GetComponent<engine::ui::Text>();
        ASSERT_NE(text, nullptr);
        const float width = box["width"].get<float>();
        EXPECT_LE(text->preferredHeight(width), box["height"].get<float>() + 1.0f);
        ++checked;
    }
    EXPECT_EQ(checked, 2 * 10);  // every card but the hidden no-ads bundle
}

}  // namespace
