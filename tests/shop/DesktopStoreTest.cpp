// The desktop store: what survives a restart, scripted outcomes, the confirmation and a damaged
// file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/Application.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/sdk/DesktopStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::sdk::DesktopStore;
using engine::sdk::StoreFailure;
using engine::sdk::StoreOutcome;
using engine::sdk::StoreTransaction;

class DesktopStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder has to be set before Restart, because the store finds its files there
        // when it is initialized.
        engine::Application::set_persistentDataPath(folder.path());
        Restart();
    }
    void TearDown() override {
        // The store's handlers hold this fixture's pointer, and queued calls may do so too, so
        // both are dropped before it is destroyed.
        DesktopStore::Reset();
        engine::MainThreadDispatcher::Clear();
    }
    // A new run of the program on the same data folder.
    void Restart() {
        // Reset and Clear drop the store's memory and the calls still queued from the last run.
        // The files in the folder stay, and they are what the next run starts from.
        DesktopStore::Reset();
        engine::MainThreadDispatcher::Clear();
        bought.clear();
        failed.clear();
        // Both handlers are set before Initialize, which queues the purchases left unconfirmed by
        // the run before.
        DesktopStore::OnPurchase = [this](const StoreTransaction& tx) { bought.push_back(tx); };
        DesktopStore::OnPurchaseFailed = [this](const std::string& id, StoreFailure why) {
            failed.emplace_back(id, why);
        };
        // The third field tells whether a product is consumable: gold can be bought again, noads
        // is owned for good.
        DesktopStore::Initialize(
            {{"gold", "500 Gold", true, 1.99}, {"noads", "No Ads", false, 3.99}});
    }
    // Purchase results wait in the dispatcher's queue until this runs them.
    void Frame() { engine::MainThreadDispatcher::RunPending(); }

    testing_support::TempFolder folder;
    std::vector<StoreTransaction> bought;
    std::vector<std::pair<std::string, StoreFailure>> failed;
};

TEST_F(DesktopStoreTest, UnconfirmedPurchaseComesBackAtEveryStartUntilConfirmed) {
    DesktopStore::InitiatePurchase("gold");
    EXPECT_TRUE(bought.empty());  // never inside the call
    Frame();
    ASSERT_EQ(bought.size(), 1u);
    const std::string tx = bought[0].transactionId;
    EXPECT_NE(bought[0].receipt.find("\"TransactionID\":\"" + tx + "\""), std::string::npos);

    Restart();
    Frame();
    // Restart emptied the list, so this entry was handed over again by the new run.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].transactionId, tx);

    DesktopStore::ConfirmPendingPurchase(tx);
    Restart();
    // Without this frame the list would be empty even if the confirmed purchase were still coming
    // back.
    Frame();
    EXPECT_TRUE(bought.empty());
    // A new purchase gets a new id, even after the restart.
    DesktopStore::InitiatePurchase("gold");
    Frame();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_NE(bought[0].transactionId, tx);
}

TEST_F(DesktopStoreTest, OwnedNonConsumablesAreRemembered) {
    DesktopStore::InitiatePurchase("noads");
    DesktopStore::InitiatePurchase("gold");
    Frame();
    Restart();
    // No frame has run since the restart, so ownership must be known as soon as the store is
    // initialized.
    EXPECT_TRUE(DesktopStore::HasReceipt("noads"));
    EXPECT_FALSE(DesktopStore::HasReceipt("gold"));
}

TEST_F(DesktopStoreTest, ScriptedOutcomes) {
    // Each purchase takes the next outcome in order; the four calls below use them up before the
    // unknown product is tried.
    DesktopStore::SetNextOutcomes(
        {StoreOutcome::Fail, StoreOutcome::Cancel, StoreOutcome::Twice, StoreOutcome::Pending});
    for (int i = 0; i < 4; ++i) DesktopStore::InitiatePurchase("gold");
    DesktopStore::InitiatePurchase("unknown");
    Frame();
    // Three failures: the scripted Fail and Cancel, then the unknown product, which is refused
    // without any script.
    ASSERT_EQ(failed.size(), 3u);
    EXPECT_EQ(failed[0].second, StoreFailure::PaymentDeclined);
    EXPECT_EQ(failed[1].second, StoreFailure::UserCancelled);
    EXPECT_EQ(failed[2].second, StoreFailure::ProductUnavailable);
    // "twice" hands the same transaction over two times; "pending" not at all in this run.
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[0].transactionId, bought[1].transactionId);
    // Confirming the doubled transaction takes it out of the next start, so the one purchase that
    // then arrives can only be the pending one.
    DesktopStore::ConfirmPendingPurchase(bought[0].transactionId);
    Restart();
    Frame();
    ASSERT_EQ(bought.size(), 1u);  // the pending one completes at the next start
}

TEST_F(DesktopStoreTest, ScriptFileAndCurrency) {
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // Restart reads it.
    std::ofstream(folder / "test_store.json")
        << R"({"currency":"EUR","symbol":"€","priceRate":2,"next":["cancel","bogus"]})";
    testing_support::LogCapture log;
    Restart();
    engine::sdk::StorePrice price;
    ASSERT_TRUE(DesktopStore::GetPrice("gold", price));
    EXPECT_EQ(price.isoCode, "EUR");
    // The rate multiplies the product's price: 1.99 times 2 is 3.98, shown with the scripted
    // symbol.
    EXPECT_EQ(price.priceString, "€3.98");
    EXPECT_FALSE(DesktopStore::GetPrice("unknown", price));
    // The bad entry is reported and passed over; "cancel" in the same list still decides the next
    // purchase.
    EXPECT_TRUE(log.Mentions("unknown outcome"));
    DesktopStore::InitiatePurchase("gold");
    Frame();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].second, StoreFailure::UserCancelled);
}

TEST_F(DesktopStoreTest, ConfirmDialogDecides) {
    std::string asked;
    std::function<void(bool)> answer;
    // Keeps the answer function instead of calling it, which leaves the dialog open for as long as
    // the test needs.
    DesktopStore::confirmPrompt = [&](const std::string& text, std::function<void(bool)> a) {
        asked = text;
        answer = std::move(a);
    };
    DesktopStore::InitiatePurchase("gold");
    EXPECT_EQ(asked, "Buy 500 Gold for $1.99?");
    DesktopStore::InitiatePurchase("gold");  // a second purchase while the dialog is open
    answer(false);
    Frame();
    ASSERT_EQ(failed.size(), 2u);
    // The second purchase is refused while the dialog is open, so its failure is queued ahead of
    // the first one's cancellation.
    EXPECT_EQ(failed[0].second, StoreFailure::PurchaseInProgress);
    EXPECT_EQ(failed[1].second, StoreFailure::UserCancelled);
    EXPECT_TRUE(bought.empty());
    // Accepted again because the refusal closed the earlier dialog; answer now belongs to this new
    // prompt.
    DesktopStore::InitiatePurchase("gold");
    answer(true);
    Frame();
    EXPECT_EQ(bought.size(), 1u);
}

TEST_F(DesktopStoreTest, DamagedFileIsKeptAsideAndTheStoreStillWorks) {
    // JSON cut off in the middle of a list, as an interrupted write might leave it.
    std::ofstream(DesktopStore::FilePath()) << "{\"owned\": [1, 2";
    testing_support::LogCapture log;
    Restart();
    EXPECT_TRUE(log.Mentions("is damaged"));
    // The unreadable file is kept under another name, so its content can still be looked at after
    // the store has started afresh.
    EXPECT_TRUE(std::filesystem::exists(DesktopStore::FilePath() + ".damaged"));
    DesktopStore::InitiatePurchase("gold");
    Frame();
    EXPECT_EQ(bought.size(), 1u);
}

}  // namespace
