// Purchases through the whole game: payouts, double delivery, failures, purchases cut off by a
// kill, restores and the timed no-ads period.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "data/IDataService.h"
#include "data/PlayerSecret.h"
#include "framework/EventDispatcher.h"
#include "framework/EventList.h"
#include "platform/sdk/DesktopStore.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "shop/InAppPurchaseController.h"
#include "support/HomeDriverFixture.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

namespace {

using _GAME::Scripts::Extensions::EventDispatcher;
using Kavro::EventList;
using Kavro::IAPTileAsset;
using Kavro::PlayerSecret;
using Kavro::Pool;
using testing_support::json;

class PurchaseFlowTest : public testing_support::HomeDriverFixture {
protected:
    ~PurchaseFlowTest() override { Unlisten(); }
    void Unlisten() {
        if (m_Listening) {
            EventDispatcher::UnregisterListener(EventList::GamePlay::IAP_SUCCESS_PRODUCT,
                                                m_OnSuccess);
            EventDispatcher::UnregisterListener(EventList::GamePlay::IAP_FAIL_PRODUCT, m_OnFail);
        }
        m_Listening = false;
    }
    void Boot() {
        Unlisten();
        Start();
        successes.clear();
        failures.clear();
        m_Listening = true;
        m_OnSuccess = EventDispatcher::RegisterListener(
            EventList::GamePlay::IAP_SUCCESS_PRODUCT,
            [this](const std::any& d) { successes.push_back(std::any_cast<std::string>(d)); });
        m_OnFail = EventDispatcher::RegisterListener(
            EventList::GamePlay::IAP_FAIL_PRODUCT,
            [this](const std::any& d) { failures.push_back(std::any_cast<std::string>(d)); });
    }
    // What a pack card's buy button raises, then the store's confirmation.
    void Buy(const std::string& id) {
        Kavro::EventController::RaiseEvent(EventList::GamePlay::IAP_PRODUCT_REQUEST,
                                           Kavro::EventParam(nullptr, id));
        Frames();
        ConfirmIfAsked();
        Frames();
    }
    // Store answers come in a later frame.
    void Frames() {
        Ok({{"cmd", "frames"}, {"n", 2}});
        Ok({{"cmd", "settle"}});
    }
    void ConfirmIfAsked() {
        json tree = Ask({{"cmd", "ui"}, {"path", kConfirmBtn}});
        if (tree["ok"] == true && tree["active"] == true) Press(kConfirmBtn);
    }
    PlayerSecret& Player() { return *Pool::Get<PlayerSecret>(); }
    Kavro::IDataService& Secure() {
        return *Kavro::Controllers::Get<Kavro::ServicesController>()->DataSecure();
    }

    static constexpr const char* kConfirmBtn = "Canvas/PopupStoreConfirm/MainPanel/confirmBtn";
    std::vector<std::string> successes, failures;

private:
    EventDispatcher::ListenerHandle m_OnSuccess = 0, m_OnFail = 0;
    bool m_Listening = false;
};

TEST_F(PurchaseFlowTest, EachPayoutKindReachesThePlayerRecord) {
    Boot();
    ASSERT_NE(Kavro::InAppPurchaseController::Service(), nullptr);
    ASSERT_TRUE(Kavro::InAppPurchaseController::Service()->IsInitialized());
    const struct {
        const char* id;
        std::function<void(const PlayerSecret& before, const PlayerSecret& after)> check;
    } cases[] = {
        {"com.domino.velmora.gold.1",
         [](const auto& b, const auto& a) { EXPECT_EQ(a.gold, b.gold + 500); }},
        {"com.domino.velmora.mega.1",
         [](const auto& b, const auto& a) {
             EXPECT_EQ(a.addTileHelperCount, b.addTileHelperCount + 5);
             EXPECT_EQ(a.undoHelperCount, b.undoHelperCount + 5);
             EXPECT_EQ(a.goldTileHelperCount, b.goldTileHelperCount + 3);
             EXPECT_EQ(a.gold, b.gold);
         }},
        {"com.domino.velmora.noads",
         [](const auto&, const auto& a) {
             EXPECT_TRUE(a.isNoAds);
             EXPECT_TRUE(Pool::Get<Kavro::ServiceData>()->isNoAds);
         }},
        {"com.domino.velmora.tileback.rainbow",
         [](const auto&, const auto& a) {
             EXPECT_TRUE(a.iapTileAssetsBought.at(IAPTileAsset::Rainbow));
         }},
        {"city.pack.02",
         [](const auto& b, const auto& a) {
             EXPECT_TRUE(a.iapTileAssetsBought.at(IAPTileAsset::US));
             EXPECT_EQ(a.gold, b.gold + 2500);
         }},
        {"com.domino.velmora.timenoads.1",
         [](const auto&, const auto& a) {
             EXPECT_TRUE(a.isTimeNoAds);
             // A day from the purchase; the clock has moved on a few frames since.
             const double left =
                 engine::DateTime(a.noAdsEndTime).SecondsSince(engine::Clock::Now());
             EXPECT_GT(left, 1440 * 60 - 5);
             EXPECT_LE(left, 1440 * 60);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const PlayerSecret before = Player();
        Buy(c.id);
        ASSERT_FALSE(successes.empty());
        EXPECT_EQ(successes.back(), c.id);
        EXPECT_TRUE(Secure().GetBool(c.id, false));
        c.check(before, Player());
    }
    EXPECT_TRUE(failures.empty());
    // Saved with the purchase: a restart sees all of it.
    const PlayerSecret bought = Player();
    Start();
    EXPECT_EQ(Player().gold, bought.gold);
    EXPECT_EQ(Player().undoHelperCount, bought.undoHelperCount);
    EXPECT_TRUE(Player().iapTileAssetsBought.at(IAPTileAsset::US));
}

TEST_F(PurchaseFlowTest, FailuresPayNothing) {
    Boot();
    const int gold = Player().gold;
    testing_support::LogCapture log;
    Ok({{"cmd", "store"}, {"next", {"fail", "cancel"}}});
    Buy("com.domino.velmora.gold.1");
    Buy("com.domino.velmora.gold.1");
    Buy("no.such.product");
    Kavro::EventController::RaiseEvent(EventList::GamePlay::IAP_PRODUCT_REQUEST,
                                       Kavro::EventParam(nullptr, std::string()));
    Frames();
    EXPECT_EQ(Player().gold, gold);
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(failures.size(), 3u);  // the empty id reports nothing
    EXPECT_TRUE(log.Mentions("Product sold out"));
    EXPECT_FALSE(Secure().GetBool("com.domino.velmora.gold.1", false));
    EXPECT_EQ(Ask({{"cmd", "store"}, {"next", {"maybe"}}})["ok"], false);
}

// The purchase report goes out after the goods are saved, and nothing it hears takes them back.
TEST_F(PurchaseFlowTest, AFailedReceiptReportNeverTakesAPurchaseAway) {
    for (const bool serverUp : {true, false}) {
        SCOPED_TRACE(serverUp ? "endpoint refuses the login" : "no endpoint listening");
        testing_support::LocalHttpServer server;
        std::atomic<int> reports{0};
        std::string seenProduct;
        server.server.Post("/verify", [&](const httplib::Request& req, httplib::Response& res) {
            seenProduct = json::parse(req.body)["receipt"]["productId"];
            ++reports;
            res.status = 401;
        });
        ASSERT_TRUE(server.Start());
        if (!serverUp) server.Stop();
        Boot();
        Kavro::Controllers::Get<Kavro::ServicesController>()->config->IapAdjustVerifyUrl =
            server.Url("/verify");
        const int gold = Player().gold;
        testing_support::LogCapture log;
        Buy("com.domino.velmora.gold.1");
        EXPECT_EQ(Player().gold, gold + 500);
        EXPECT_EQ(successes.size(), 1u);
        for (int i = 0; i < 300 && !log.Mentions("Status Code: "); ++i) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(log.Mentions(serverUp ? "Login FAIL" : "no answer"));
        EXPECT_EQ(reports.load(), serverUp ? 1 : 0);
        if (serverUp) {
            EXPECT_EQ(seenProduct, "com.domino.velmora.gold.1");
        }
        EXPECT_EQ(Player().gold, gold + 500);
        EXPECT_TRUE(Ok({{"cmd", "store"}})["pending"].empty());
        Boot();
        EXPECT_EQ(Player().gold, gold + 500);
    }
}

TEST_F(PurchaseFlowTest, ATransactionArrivingTwicePaysOnce) {
    Boot();
    const int gold = Player().gold;
    Ok({{"cmd", "store"}, {"next", {"twice"}}});
    Buy("com.domino.velmora.gold.1");
    Frames();
    EXPECT_EQ(Player().gold, gold + 500);
    EXPECT_EQ(successes.size(), 1u);
    EXPECT_TRUE(Ok({{"cmd", "store"}})["pending"].empty());
}

TEST_F(PurchaseFlowTest, APendingPurchaseIsDeliveredInFullAtTheNextStart) {
    Boot();
    const int gold = Player().gold;
    Ok({{"cmd", "store"}, {"next", {"pending"}}});
    Buy("com.domino.velmora.gold.2");
    EXPECT_EQ(Player().gold, gold);
    EXPECT_EQ(Ok({{"cmd", "store"}})["pending"].size(), 1u);
    Boot();
    Frames();
    EXPECT_EQ(Player().gold, gold + 1500);
    EXPECT_TRUE(Ok({{"cmd", "store"}})["pending"].empty());
    Boot();
    Frames();
    EXPECT_EQ(Player().gold, gold + 1500);
}

// The process dies right after the store has taken the money, before the game saw the answer.
// The kill is played in this process (no quit, no further frame, no save): a forked child would
// inherit the analytics writer without its thread and could wait on it for ever.
TEST_F(PurchaseFlowTest, KillAfterTheStoreSaidSuccessDeliversAtTheNextStart) {
    Boot();
    const int gold = Player().gold;
    Kavro::EventController::RaiseEvent(EventList::GamePlay::IAP_PRODUCT_REQUEST,
                                       Kavro::EventParam(nullptr, std::string("city.pack.01")));
    // The dialog's confirmation, then death before the next frame hands the answer over.
    Ok({{"cmd", "wait"}, {"seconds", 1}});
    ASSERT_EQ(Ask({{"cmd", "press"}, {"path", kConfirmBtn}})["ok"], true);
    ASSERT_EQ(engine::sdk::DesktopStore::PendingTransactions().size(), 1u)
        << "the store has not taken the money";
    ASSERT_EQ(Player().gold, gold) << "the game saw the answer before the kill";
    Kill();
    Boot();
    Frames();
    EXPECT_EQ(Player().gold, gold + 2500);
    EXPECT_TRUE(Player().iapTileAssetsBought.at(IAPTileAsset::Rome));
    EXPECT_TRUE(Ok({{"cmd", "store"}})["pending"].empty());
}

// Cut off after the save but before the store heard of it: the store hands it over again.
TEST_F(PurchaseFlowTest, KillBetweenTheSaveAndTheConfirmationPaysOnce) {
    Boot();
    const int gold = Player().gold;
    Buy("com.domino.velmora.gold.1");
    Stop();
    // Put the confirmed transaction back, as the store would hold it without the confirmation.
    std::ifstream in(data / "store.json");
    json store = json::parse(in);
    in.close();
    ASSERT_TRUE(store["pending"].empty());
    const int next = store["nextTransaction"];
    const std::string tag = store["tag"];
    store["pending"].push_back(
        {{"transactionId", "DESKTOP." + tag + "." + std::to_string(next - 1)},
         {"productId", "com.domino.velmora.gold.1"},
         {"receipt", "{}"}});
    std::ofstream(data / "store.json") << store.dump();
    Boot();
    Frames();
    EXPECT_EQ(Player().gold, gold + 500);
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(Ok({{"cmd", "store"}})["pending"].empty());
}

// A store that starts afresh counts its transactions from the start again; the game has
// delivered the old ones and must not take a new purchase for one of them.
TEST_F(PurchaseFlowTest, AStoreStartedAfreshNeverSwallowsTheNextPurchase) {
    for (const char* how : {"damaged", "deleted"}) {
        SCOPED_TRACE(how);
        Boot();
        const int gold = Player().gold;
        Buy("com.domino.velmora.gold.1");
        ASSERT_EQ(Player().gold, gold + 500);
        Stop();
        if (std::string(how) == "damaged")
            std::ofstream(data / "store.json") << "{ not json";
        else
            std::filesystem::remove(data / "store.json");
        Boot();
        Buy("com.domino.velmora.gold.1");
        EXPECT_EQ(Player().gold, gold + 1000);
        EXPECT_EQ(successes.size(), 1u);
    }
}

TEST_F(PurchaseFlowTest, RestoreGivesBackWhatIsOwnedAndTheBundlesCurrency) {
    Boot();
    Buy("city.pack.01");
    Buy("com.tovaline.free.ads.bundle");
    Buy("com.domino.velmora.gold.1");
    // A new device: the record and the flags are gone, the store still knows what was bought.
    Ok({{"cmd", "player"}, {"set", {{"gold", 0}, {"isNoAds", false}}}});
    Player().iapTileAssetsBought.clear();
    for (const char* id :
         {"city.pack.01", "com.tovaline.free.ads.bundle", "com.domino.velmora.gold.1"})
        Secure().SetBool(id, false);
    successes.clear();
    const int addTiles = Player().addTileHelperCount;
    Kavro::EventController::RaiseEvent(EventList::GamePlay::IAP_RESTORE_PRODUCT_REQUEST);
    Frames();
    EXPECT_TRUE(Player().iapTileAssetsBought[IAPTileAsset::Rome]);
    EXPECT_TRUE(Player().isNoAds);
    EXPECT_EQ(Player().gold, 1500);  // the bundle's gold; not the city pack's, not the gold pack's
    EXPECT_EQ(Player().addTileHelperCount, addTiles + 5);  // the bundle's; not the city pack's
    EXPECT_EQ(successes,
              (std::vector<std::string>{"city.pack.01", "com.tovaline.free.ads.bundle"}));
    EXPECT_TRUE(failures.empty());  // restore failures are not the shop's business
    // Restoring again finds everything flagged: nothing more.
    successes.clear();
    Kavro::EventController::RaiseEvent(EventList::GamePlay::IAP_RESTORE_PRODUCT_REQUEST);
    Frames();
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(Player().gold, 1500);
}

TEST_F(PurchaseFlowTest, TimedNoAdsFollowsTheClockThroughAClockChange) {
    Boot();
    Ok({{"cmd", "clock"}, {"set", "2026-01-05T10:00:00"}});
    auto* serviceData = Pool::Get<Kavro::ServiceData>();
    Player().CollectCurrency(Kavro::CurrencyType::TimeNoAds, 60, true);
    Ok({{"cmd", "frames"}, {"n", 2}});
    EXPECT_TRUE(serviceData->isNoAds);
    EXPECT_TRUE(Player().timeNoAdsStarted);
    // The player sets the device clock back a day: still inside the period.
    Ok({{"cmd", "clock"}, {"set", "2026-01-04T10:00:00"}});
    Ok({{"cmd", "frames"}, {"n", 2}});
    EXPECT_TRUE(serviceData->isNoAds);
    EXPECT_TRUE(Player().isTimeNoAds);
    // And forward past the end: the ads come back, as bought-for-good no-ads says.
    Ok({{"cmd", "clock"}, {"set", "2026-01-05T11:00:00"}});
    Ok({{"cmd", "frames"}, {"n", 2}});
    EXPECT_FALSE(serviceData->isNoAds);
    EXPECT_FALSE(Player().isTimeNoAds);
    // With no-ads bought for good, the end of a period leaves it on.
    Player().isNoAds = true;
    Player().CollectCurrency(Kavro::CurrencyType::TimeNoAds, 1, true);
    Ok({{"cmd", "clock"}, {"set", "2026-01-05T12:00:00"}});
    Ok({{"cmd", "frames"}, {"n", 2}});
    EXPECT_TRUE(serviceData->isNoAds);
    EXPECT_FALSE(Player().isTimeNoAds);
}

}  // namespace
