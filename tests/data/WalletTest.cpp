// The wallet: spending only what the player has, grants and takes of each helper through the
// helper table, saturation, refusals, and the save request and change event of every change.
#include "data/Wallet.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/DataController.h"
#include "data/PlayerSecret.h"
#include "framework/EventList.h"
#include "framework/GameConfig.h"
#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "services/ServicesController.h"
#include "support/GameStoreFixture.h"

namespace {

using Kavro::HelperKind;
using Kavro::PlayerSecret;
using Kavro::Wallet;

// Exercises the static calls of Wallet on plain PlayerSecret records, with the services and data
// controllers booted so that side effects can be observed. A change shows in the record's field,
// in the save flag of DataController and in the events WalletProbe collects. ExpectChange checks
// the flag and the events together and then resets both, so each call to it covers the steps since
// the previous one. The price test at the end needs no scene.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Records the wallet's change events: the name and the new count they carry.
class WalletProbe : public Kavro::_BaseBehaviour,
                    public Kavro::IController,
                    public Kavro::IEventListener {
public:
    std::vector<std::pair<std::string, int32_t>> seen;
    bool IsActive() override { return true; }
    void LocateController() override {}
    void OnEventRaise(std::string_view e, const Kavro::EventParam& param) override {
        // Other events are dropped, so seen.size() counts wallet changes alone.
        if (e != Kavro::EventList::Wallet::GOLD_CHANGED &&
            e != Kavro::EventList::Wallet::HELPER_CHANGED)
            return;
        // A payload that is not an int32_t is still recorded, as -1, so the event count stays
        // right and a check of the value fails.
        const auto* value = Kavro::EventParam::As<int32_t>(param.p0);
        seen.emplace_back(std::string(e), value ? *value : -1);
    }
};

class WalletTest : public testing_support::GameStoreTest {
protected:
    WalletTest() {
        Boot<Kavro::ServicesController, Kavro::DataController, WalletProbe>();
        data = Kavro::Controllers::Get<Kavro::DataController>();
        probe = scene.FindObjectOfType<WalletProbe>();
        // Booting may itself have asked for a save; clearing the flag leaves the first check with
        // the test's own calls.
        data->m_IsNeedSaveData = false;
    }
    // Whether the last call asked for a save and raised exactly `events` change events;
    // clears both for the next call.
    void ExpectChange(size_t events) {
        // The flag cannot count, so two changes look like one here; the event count below tells
        // them apart.
        EXPECT_EQ(data->m_IsNeedSaveData, events > 0);
        EXPECT_EQ(probe->seen.size(), events);
        data->m_IsNeedSaveData = false;
        probe->seen.clear();
    }

    Kavro::DataController* data = nullptr;
    WalletProbe* probe = nullptr;
    PlayerSecret player;
};

TEST_F(WalletTest, SpendsGoldOnlyWhenThePlayerHasEnough) {
    player.gold = 100;
    // One more than the balance is refused outright, with nothing taken. A price equal to the
    // balance passes further down and leaves 0.
    EXPECT_FALSE(Wallet::SpendGold(player, 101));
    EXPECT_EQ(player.gold, 100);
    ExpectChange(0);

    EXPECT_FALSE(Wallet::SpendGold(player, -5));  // a negative price would be a grant
    EXPECT_EQ(player.gold, 100);
    ExpectChange(0);

    EXPECT_TRUE(Wallet::SpendGold(player, 100));
    EXPECT_EQ(player.gold, 0);
    // The assertion guards the seen[0] reads below, and those must come before ExpectChange, which
    // empties the list.
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(probe->seen[0].first, Kavro::EventList::Wallet::GOLD_CHANGED);
    // The event carries the new balance, 0, not the 100 that was spent.
    EXPECT_EQ(probe->seen[0].second, 0);
    ExpectChange(1);
}

TEST_F(WalletTest, GrantsSaturateAndRefuseNegatives) {
    player.gold = kMax - 10;
    // The plain sum would pass the int32_t limit by 40. The grant stops at the limit, and since 10
    // were added it still counts as a change.
    Wallet::GrantGold(player, 50);
    EXPECT_EQ(player.gold, kMax);
    ExpectChange(1);

    Wallet::GrantGold(player, -50);
    Wallet::GrantGold(player, 0);
    EXPECT_EQ(player.gold, kMax);
    ExpectChange(0);

    player.undoHelperCount = kMax;
    // One more would wrap to a negative stock, so a full stock has to stay as it is.
    Wallet::GrantHelper(player, HelperKind::Undo, 1);
    EXPECT_EQ(player.undoHelperCount, kMax);
    Wallet::GrantHelper(player, HelperKind::Undo, -3);
    EXPECT_EQ(player.undoHelperCount, kMax);
}

TEST_F(WalletTest, EachHelperGrantsAndTakesItsOwnStock) {
    const struct {
        HelperKind kind;
        // A pointer to member names the expected field directly, so the check does not depend on
        // the helper table it is testing.
        int32_t PlayerSecret::*field;
        const char* stockName;
    } cases[] = {
        {HelperKind::GoldTile, &PlayerSecret::goldTileHelperCount, "goldTileHelperCount"},
        {HelperKind::AddTile, &PlayerSecret::addTileHelperCount, "addTileHelperCount"},
        {HelperKind::Undo, &PlayerSecret::undoHelperCount, "undoHelperCount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stockName);
        PlayerSecret p;
        p.goldTileHelperCount = p.addTileHelperCount = p.undoHelperCount = 0;
        Wallet::GrantHelper(p, c.kind, 2);
        EXPECT_EQ(p.*c.field, 2);
        EXPECT_EQ(Wallet::HelperStock(p, c.kind), 2);
        // All three stocks began at 0, so a sum of 2 with 2 in the expected field shows the grant
        // went nowhere else.
        EXPECT_EQ(p.goldTileHelperCount + p.addTileHelperCount + p.undoHelperCount, 2);
        EXPECT_EQ(Kavro::HelperOf(c.kind).stockName, c.stockName);
        ExpectChange(1);

        EXPECT_TRUE(Wallet::TakeHelper(p, c.kind));
        EXPECT_TRUE(Wallet::TakeHelper(p, c.kind));
        ExpectChange(2);
        // The third take finds an empty stock: it must report failure and leave 0, not -1.
        EXPECT_FALSE(Wallet::TakeHelper(p, c.kind));
        EXPECT_EQ(p.*c.field, 0);
        ExpectChange(0);
    }
}

TEST_F(WalletTest, BuyingAHelperPaysAndGrantsBothOrNeither) {
    player.gold = 250;
    player.addTileHelperCount = 0;
    EXPECT_FALSE(Wallet::BuyHelper(player, HelperKind::AddTile, 2, 300));
    EXPECT_EQ(player.gold, 250);
    EXPECT_EQ(player.addTileHelperCount, 0);
    ExpectChange(0);

    EXPECT_TRUE(Wallet::BuyHelper(player, HelperKind::AddTile, 2, 200));
    EXPECT_EQ(player.gold, 50);
    EXPECT_EQ(player.addTileHelperCount, 2);
    // One purchase changes both the gold and the stock, hence two events.
    ExpectChange(2);
}

TEST(HelperTable, PriceRisesWithUsesAndNeverOverflows) {
    Kavro::GameConfig config;
    config.goldBaseUndoHelper = 100;
    config.gNextUndoHelper = 50;
    config.goldBaseGoldTileHelper = 300;
    config.gNextGoldTileHelper = 200;
    EXPECT_EQ(Kavro::HelperPrice(HelperKind::Undo, config, 0), 100);
    // Base plus step times uses: 100 + 3 * 50 = 250.
    EXPECT_EQ(Kavro::HelperPrice(HelperKind::Undo, config, 3), 250);
    EXPECT_EQ(Kavro::HelperPrice(HelperKind::GoldTile, config, 1), 500);
    // 300 + 200 * kMax is far outside int32_t, so the price stops at kMax instead of wrapping.
    EXPECT_EQ(Kavro::HelperPrice(HelperKind::GoldTile, config, kMax), kMax);
    config.goldBaseUndoHelper = -400;  // a broken configuration never makes a helper pay out
    EXPECT_EQ(Kavro::HelperPrice(HelperKind::Undo, config, 0), 0);
}

}  // namespace
