// The city packs as a player meets them: the home buttons open the chosen bundle, its contents
// grow in one after another, a purchase closes the popup and the bundle's button leaves home
// for good.
#include <gtest/gtest.h>

#include "data/PlayerSecret.h"
#include "framework/EventDispatcher.h"
#include "framework/EventList.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/HomeDriverFixture.h"
#include "ui/IapPackUI.h"
#include "ui/PopupCityPack.h"
#include "ui/PopupPurchaseSuccess.h"
#include "ui/UIGroup.h"

namespace {

using Kavro::IAPTileAsset;
using Kavro::PlayerSecret;
using Kavro::Pool;

constexpr const char* kPopup = "Canvas/PopupCityPack";
constexpr const char* kRomeBtn = "Canvas/ScreenHome/mainPanel/rightGroups/romeIAPPackBtn";
constexpr const char* kNewyorkBtn = "Canvas/ScreenHome/mainPanel/rightGroups/newyorkIAPPackBtn";
constexpr const char* kConfirm = "Canvas/PopupStoreConfirm/MainPanel/confirmBtn";
constexpr const char* kSuccess = "Canvas/PopupPurchaseSuccess";

class CityPackTest : public testing_support::HomeDriverFixture {
protected:
    Kavro::PopupCityPack& Popup() {
        return *dynamic_cast<Kavro::PopupCityPack*>(
            Pool::Get<Kavro::UIGroup>()->popupCityPack.get());
    }
    void Frames(int n) { Ok({{"cmd", "frames"}, {"n", n}}); }
    static float Scale(engine::GameObject* o) { return o->transform()->localScale().x; }
};

TEST_F(CityPackTest, EachButtonOpensItsBundleAndTheClosersCloseIt) {
    ReturningPlayer(9);
    const struct {
        const char* button;
        const char* shown;
        const char* hidden;
        const char* closer;
    } cases[] = {
        {kRomeBtn, "RomePack", "NewyorkPack", "RomePack/btnClose"},
        {kNewyorkBtn, "NewyorkPack", "RomePack", "NewyorkPack/btnClose"},
        {kRomeBtn, "RomePack", "NewyorkPack", "noThanksBtn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " then " + c.closer);
        Press(c.button);
        ASSERT_TRUE(Active(kPopup));
        EXPECT_TRUE(Active(std::string(kPopup) + "/" + c.shown));
        EXPECT_FALSE(Active(std::string(kPopup) + "/" + c.hidden));
        EXPECT_EQ(Popup().CurrentIAPPack->gameObject()->name(), c.shown);
        EXPECT_EQ(TextOf(std::string(kPopup) + "/" + c.shown + "/btnBuy/txtPrice"), "$7.99");
        Press(std::string(kPopup) + "/" + c.closer);
        EXPECT_FALSE(Active(kPopup));
    }
}

TEST_F(CityPackTest, ContentsGrowInOneAfterAnotherThenTheBuyButton) {
    ReturningPlayer(9);
    Kavro::PopupCityPack& popup = Popup();
    popup.ShowNewyorkPack();
    const auto& items = popup.currentItems();
    ASSERT_EQ(items.size(), 4u);
    engine::GameObject* buy = popup.CurrentIAPPack->btnBuy->gameObject();
    // Popup tween 0.3 s; item i starts at 0.3 + 0.1 i, the buy button at 0.7.
    const struct {
        int frame;    // 1/60 s each
        int growing;  // items started by then
        bool buyStarted;
    } checkpoints[] = {{15, 0, false}, {21, 1, false}, {33, 3, false}, {45, 4, true}};
    int at = 0;
    for (const auto& c : checkpoints) {
        Frames(c.frame - at);
        at = c.frame;
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Scale(items[static_cast<size_t>(i)].get()) > 0.0f, i < c.growing) << i;
        EXPECT_EQ(Scale(buy) > 0.0f, c.buyStarted);
    }
    Frames(60);
    for (const auto& item : items) EXPECT_FLOAT_EQ(Scale(item.get()), 1.0f);
    EXPECT_FLOAT_EQ(Scale(buy), 1.0f);
}

TEST_F(CityPackTest, BuyingTheRomePackClosesThePopupAndRemovesItsButtonForGood) {
    ReturningPlayer(9);
    Press(kRomeBtn);
    // Another bundle's success leaves the Rome card open.
    _GAME::Scripts::Extensions::EventDispatcher::RaiseEvent(
        Kavro::EventList::GamePlay::IAP_SUCCESS_PRODUCT, std::string("city.pack.02"));
    Ok({{"cmd", "settle"}});
    ASSERT_TRUE(Active(kPopup));

    Press(std::string(kPopup) + "/RomePack/btnBuy");
    // Not settled from here on: the home screen's hiding routine waits for the player.
    Ok({{"cmd", "press"}, {"path", kConfirm}});
    Frames(40);
    EXPECT_TRUE(Pool::Get<PlayerSecret>()->iapTileAssetsBought.at(IAPTileAsset::Rome));
    EXPECT_FALSE(Active(kPopup));
    ASSERT_TRUE(Active(kSuccess));
    // The button waits for the celebration to close, then half a second, then shrinks away.
    Ok({{"cmd", "wait"}, {"seconds", 2}});
    EXPECT_TRUE(Active(kRomeBtn));
    Ok({{"cmd", "press"}, {"path", std::string(kSuccess) + "/MainPanel/btnContinue"}});
    Ok({{"cmd", "wait"}, {"seconds", 0.3}});
    EXPECT_TRUE(Active(kRomeBtn));
    Ok({{"cmd", "wait"}, {"seconds", 1}});
    EXPECT_FALSE(Active(kRomeBtn));
    EXPECT_TRUE(Active(kNewyorkBtn));

    ReturningPlayer(9);
    EXPECT_FALSE(Active(kRomeBtn));
    EXPECT_TRUE(Active(kNewyorkBtn));
}

// The cards spell out what the catalogue pays, so the two cannot drift apart.
TEST_F(CityPackTest, TheCardsShowWhatTheCatalogueDelivers) {
    ReturningPlayer(9);
    for (const bool rome : {true, false}) {
        Kavro::PopupCityPack& popup = Popup();
        rome ? popup.ShowRomePack() : popup.ShowNewyorkPack();
        const std::string paid =
            Kavro::PopupPurchaseSuccess::DescribeContents(popup.CurrentIAPPack->id);
        std::string shown;
        for (const auto& item : popup.currentItems()) {
            auto* caption = item->transform()->Find("Caption")->gameObject();
            shown += (shown.empty() ? "" : "\n") + caption->GetComponent<engine::ui::Text>()->text;
        }
        EXPECT_EQ(shown, paid);
        popup.Hide();
        Ok({{"cmd", "settle"}});
    }
}

}  // namespace
