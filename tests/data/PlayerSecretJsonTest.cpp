// The saved player document: exact text of a known record, and a reader that takes back what
// the writer wrote, old documents, members in any order and members it does not know.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include "data/JsonDotNetModule.h"
#include "data/JsonFields.h"
#include "data/PlayerSecret.h"
#include "platform/time/Clock.h"
#include "support/LogCapture.h"

using Kavro::PlayerSecret;

namespace {

std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(DOMINO_TEST_DIR) + "/data/fixtures/" + name);
    // The buffer iterator keeps spaces and line breaks, which reading with >> would skip. A file
    // that cannot be opened gives an empty string and no error here. Final newlines come off
    // because the writer puts none.
    std::string text(std::istreambuf_iterator<char>(in), {});
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

class PlayerSecretJsonTest : public ::testing::Test {
protected:
    // The record holds a local date whose text includes the offset, so the zone is pinned to
    // +02:00; otherwise the golden text would depend on the machine. The destructor hands the
    // clock back.
    PlayerSecretJsonTest() { engine::Clock::SetLocalOffsetMinutes(120); }
    ~PlayerSecretJsonTest() override { engine::Clock::UseSystemClock(); }

    // Every field away from its default, so that a member written or read under the wrong
    // name, or not at all, shows.
    static PlayerSecret KnownRecord() {
        PlayerSecret p;
        // These tick counts exceed 2^53, so a reader that passed them through a double would round
        // the last digits and the comparison would fail.
        p.lastTickPlayTime = 639012345678901234;
        p.startTickPlayTime = 639012345999999999;
        p.noAdsEndTime = 639012400000000000;
        p.lastVersion = "1.4.2";
        p.session = 7;
        p.starterPackBought = true;
        p.noAdsBundleBought = true;
        p.isTimeNoAds = true;
        p.timeNoAdsStarted = true;
        p.isNoAds = true;
        p.discountBundleBought = true;
        p.gold = 1250;
        p.level = 38;
        p.levelTracking = 37;
        p.levelFirstTime = 36;
        p.countPlayLevel = 4;
        p.requiredShowNoAdsPack = true;
        p.sessionStartLevel = 5;
        // The quotes inside the second label check that the writer escapes them.
        p.dictUserVersion = {{"1.4.1", "AB_20220414"}, {"1.4.2", "B \"quoted\""}};
        p.isVibrateOn = true;
        p.isMusicOn = false;
        p.isSoundOn = false;
        p.goldTileHelperCount = 6;
        p.addTileHelperCount = 9;
        p.undoHelperCount = 11;
        p.currentStreakCount = 2;
        p.collectionTileData = {{"candy_01", {"candy_01", true, false}},
                                {"halloween_03", {"halloween_03", true, true}}};
        p.collectionRewardsCollected = {{Kavro::CollectionType::Halloween, true},
                                        {Kavro::CollectionType::Special, false}};
        p.iapTileAssetsBought = {{Kavro::IAPTileAsset::Rome, true},
                                 {Kavro::IAPTileAsset::US, false}};
        p.currentEquippedTileID = "halloween_03";
        // A tick is 100 ns, so 1234500 ticks are 0.12345 s, and the time is written as
        // 08:30:15.12345 followed by the local offset.
        p.lastTimeOpenWheel =
            engine::DateTime(engine::DateTime::FromCivil(2026, 3, 5, 8, 30, 15).Ticks() + 1234500,
                             engine::DateTimeKind::Local);
        p.timesSpinLuckyWheel = 3;
        p.haveFreeSpinLuckyWheel = true;
        p.luckyWheelPrizeAmount = 200;
        // The type has to be a known kind, or reading would drop the amount: with type 9, a later
        // test gets 0.
        p.luckyWheelPrizeType = 1;
        p.playerProfileName = "Player1234";
        p.playerProfileIconId = 4;
        p.currentAlbum = 2;
        p.tileDrawAlbum = 57;
        // The table is null until this call, so it has to come before the piece counts. They touch
        // the first and the last album, and the last piece of an album.
        p.InitDataAlBum();
        (*p.playerAlbumData)[0][0] = 40;
        (*p.playerAlbumData)[1][9] = 12;
        (*p.playerAlbumData)[99][5] = 3;
        p.passTutorialStreakBonus = true;
        p.passTutorialGoldTile = true;
        p.passTutorialUndo = true;
        p.passTutorialAlbumHome = true;
        p.passTutorialWoodenTile = true;
        p.passTutorialBreadTile = true;
        return p;
    }

    Kavro::JsonDotNetModule json;
};

// Both checks are needed. A member misnamed alike in writer and reader would survive the round
// trip, but not the comparison with the fixture.
TEST_F(PlayerSecretJsonTest, AKnownRecordWritesTheGoldenDocumentAndReadsBackEqual) {
    const PlayerSecret record = KnownRecord();
    const std::string text = json.ToJson(record);
    EXPECT_EQ(text, ReadFixture("PlayerData.golden.json"));
    const auto back = json.FromJson<PlayerSecret>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
}

TEST_F(PlayerSecretJsonTest, TheDefaultRecordWritesNullsAndTheMinimumDate) {
    const std::string text = json.ToJson(PlayerSecret{});
    const auto tree = nlohmann::json::parse(text);
    EXPECT_TRUE(tree["lastVersion"].is_null());
    EXPECT_TRUE(tree["currentEquippedTileID"].is_null());
    EXPECT_TRUE(tree["playerAlbumData"].is_null());
    EXPECT_EQ(tree["playerProfileName"], "");
    EXPECT_EQ(tree["lastTimeOpenWheel"], "0001-01-01T00:00:00");
    // IsFirstTime and LevelSessionCount are methods of the record, yet their results are written
    // as members too.
    EXPECT_EQ(tree["IsFirstTime"], false);
    EXPECT_EQ(tree["LevelSessionCount"], 1);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto back = json.FromJson<PlayerSecret>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, PlayerSecret{});
}

TEST_F(PlayerSecretJsonTest, OldReorderedAndExtendedDocumentsLoadTheSame) {
    const PlayerSecret record = KnownRecord();
    const auto golden = nlohmann::ordered_json::parse(ReadFixture("PlayerData.golden.json"));

    // Written before the undo helper existed: the member takes its constructor default.
    auto old = golden;
    old.erase("undoHelperCount");
    auto fromOld = json.FromJson<PlayerSecret>(old.dump());
    ASSERT_TRUE(fromOld);
    EXPECT_EQ(fromOld->undoHelperCount, 3);
    // Setting the one expected difference back lets the full comparison prove that nothing else
    // changed.
    fromOld->undoHelperCount = record.undoHelperCount;
    EXPECT_EQ(*fromOld, record);

    // Written before the tutorial kept its flags: a player who passed nothing yet.
    auto beforeTutorial = golden;
    // The count of 1 makes sure that the flag really was in the fixture; a misspelt name would
    // erase nothing and leave the check below without meaning.
    for (const char* flag :
         {"passTutorialStreakBonus", "passTutorialGoldTile", "passTutorialUndo",
          "passTutorialAlbumHome", "passTutorialWoodenTile", "passTutorialBreadTile"})
        ASSERT_EQ(beforeTutorial.erase(flag), 1u) << flag;
    const auto fromBefore = json.FromJson<PlayerSecret>(beforeTutorial.dump());
    ASSERT_TRUE(fromBefore);
    EXPECT_FALSE(fromBefore->passTutorialStreakBonus || fromBefore->passTutorialGoldTile ||
                 fromBefore->passTutorialUndo || fromBefore->passTutorialAlbumHome ||
                 fromBefore->passTutorialWoodenTile || fromBefore->passTutorialBreadTile);

    // Members in reverse order, unknown members, and derived values that disagree with the
    // record (reading ignores them).
    nlohmann::ordered_json shuffled = nlohmann::ordered_json::object();
    shuffled["someFutureField"] = {{"nested", {1, 2, 3}}};
    std::vector<std::pair<std::string, nlohmann::ordered_json>> members;
    for (const auto& [k, v] : golden.items()) members.emplace_back(k, v);
    // ordered_json keeps the order of insertion. A plain json object sorts its keys, and the
    // reversal would be lost.
    for (auto it = members.rbegin(); it != members.rend(); ++it) shuffled[it->first] = it->second;
    shuffled["IsFirstTime"] = true;
    shuffled["LevelSessionCount"] = 99;
    shuffled["zzz"] = nullptr;
    const auto fromShuffled = json.FromJson<PlayerSecret>(shuffled.dump());
    ASSERT_TRUE(fromShuffled);
    EXPECT_EQ(*fromShuffled, record);
}

TEST_F(PlayerSecretJsonTest, UnusableTextGivesNoRecordAndBadMembersKeepDefaults) {
    testing_support::LogCapture log;
    for (const char* text : {"", "null", "[1,2]", "{\"gold\":", "not json at all"})
        EXPECT_FALSE(json.FromJson<PlayerSecret>(text)) << text;
    // The three are the array, the cut-off object and the plain words. They are counted before the
    // next document, whose bad members may warn too.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3);  // "" and null are simply absent

    // Here gold is a string, 3000000000 is past the int32 limit of 2147483647, and "yesterday" is
    // no date, so those members keep their defaults. Inside a map only the bad entry goes: "Nope"
    // and "x" are dropped while their neighbours stay.
    const auto p = json.FromJson<PlayerSecret>(
        R"({"gold":"lots","level":12,"undoHelperCount":3000000000,"lastTimeOpenWheel":"yesterday",)"
        R"("collectionRewardsCollected":{"Halloween":true,"Nope":true,"2":true},"playerAlbumData":{"0":{"0":5,"x":1}},)"
        R"("luckyWheelPrizeAmount":500,"luckyWheelPrizeType":9})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->gold, 0);
    EXPECT_EQ(p->level, 12);
    EXPECT_EQ(p->undoHelperCount, 3);
    EXPECT_EQ(p->lastTimeOpenWheel, engine::DateTime());
    EXPECT_EQ(p->luckyWheelPrizeAmount, 0) << "a held prize of no known kind is not paid";
    // A key may be a name or a number: "2" reads as Candy.
    EXPECT_EQ(p->collectionRewardsCollected,
              (std::map<Kavro::CollectionType, bool>{{Kavro::CollectionType::Halloween, true},
                                                     {Kavro::CollectionType::Candy, true}}));
    ASSERT_TRUE(p->playerAlbumData);
    EXPECT_EQ(p->playerAlbumData->at(0), (PlayerSecret::AlbumPieces{{0, 5}}));
}

TEST(JsonFieldsTest, DateTextKeepsOnlySignificantFractionDigits) {
    // A negative offset with a half hour checks both sign and minutes: -90 is written as -01:30.
    engine::Clock::SetLocalOffsetMinutes(-90);
    const auto base = engine::DateTime::FromCivil(2026, 12, 31, 23, 59, 30).Ticks();
    // extraTicks count 100 ns: 5000000 gives .5, 1 gives .0000001 and 1234560 gives .123456.
    // Trailing zeros are dropped, and 0 leaves out the point as well. The suffix follows the kind:
    // nothing for Unspecified, the offset for Local, Z for Utc.
    const struct {
        int64_t extraTicks;
        engine::DateTimeKind kind;
        const char* text;
    } cases[] = {
        {0, engine::DateTimeKind::Unspecified, "2026-12-31T23:59:30"},
        {0, engine::DateTimeKind::Local, "2026-12-31T23:59:30-01:30"},
        {5000000, engine::DateTimeKind::Local, "2026-12-31T23:59:30.5-01:30"},
        {1, engine::DateTimeKind::Utc, "2026-12-31T23:59:30.0000001Z"},
        {1234560, engine::DateTimeKind::Unspecified, "2026-12-31T23:59:30.123456"},
    };
    for (const auto& c : cases) {
        const engine::DateTime t(base + c.extraTicks, c.kind);
        EXPECT_EQ(Kavro::JsonFields::DateText(t), c.text);
        const auto back = engine::DateTime::Parse(c.text);
        ASSERT_TRUE(back) << c.text;
        // Only ticks are compared, so the kind that Parse gives back is not tested here.
        EXPECT_EQ(back->Ticks(), t.Ticks()) << c.text;
    }
    // The clock is shared by the whole process, so the offset must not stay set for later tests.
    engine::Clock::UseSystemClock();
}

}  // namespace
