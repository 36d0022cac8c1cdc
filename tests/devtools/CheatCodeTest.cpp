// The developer menu's gesture, gate, day's code, allowlists, entries and field editor.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "devtools/CheatCode.h"
#include "devtools/CheatCodeSettings.h"
#include "devtools/CornerGesture.h"
#include "devtools/DailyCode.h"
#include "devtools/DeviceAllowlist.h"
#include "devtools/ObjectField.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/time/Clock.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace {

using _KavroModules::CheatCode;
using _KavroModules::CornerGesture;
using _KavroModules::DailyCode;
using _KavroModules::DeviceAllowlist;
using _KavroModules::ObjectField;
using State = CheatCode::ShowCheatCodeState;

// Tests the developer menu from its parts up to the whole. Tables of cases fix the corner zones,
// the day's code, the device lists and the typed-field parser on their own. The CheatCodeTest
// fixture then drives a CheatCode component with direct taps, single frames, a fixed clock and a
// settable device id. Control runs from counted corner releases to the password screen, and from
// there to the open menu. Typed codes and late ids are picked up by a frame, so a test sets them
// first and then calls Frames.
constexpr float W = 1080, H = 1920;

TEST(CornerGestureTest, ZonesFromReleasePoints) {
    struct Case {
        float x, y, topOffset;
        CornerGesture::Corner corner;
    };
    // Here y grows upwards. On this screen the edges lie at x = 216 and 864 and at y = 384 and
    // 1536, and the releases placed exactly on an edge belong to no corner. An offset of 0.1 moves
    // the top edge down to 0.7 * 1920 = 1344, which brings y = 1400 into the top zone.
    const Case cases[] = {
        {100, 1800, 0, CornerGesture::TopLeft},
        {1000, 1800, 0, CornerGesture::TopRight},
        {100, 100, 0, CornerGesture::BotLeft},
        {1000, 100, 0, CornerGesture::BotRight},
        {540, 1800, 0, CornerGesture::None},
        {1000, 960, 0, CornerGesture::None},
        {216, 1800, 0, CornerGesture::None},          // x = 0.2 W is not left
        {865, 1537, 0, CornerGesture::TopRight},      // just past both edges
        {865, 1536, 0, CornerGesture::None},          // y = 0.8 H is not top
        {1000, 384, 0, CornerGesture::None},          // y = 0.2 H is not bottom
        {1000, 1400, 0.1f, CornerGesture::TopRight},  // the offset lowers the top zone
        {1000, 1400, 0, CornerGesture::None},
        {100, 1344, 0.1f, CornerGesture::None},  // y = (0.8 - 0.1) H is not top
    };
    for (const Case& c : cases)
        EXPECT_EQ(CornerGesture::CornerAt({c.x, c.y}, W, H, c.topOffset), c.corner)
            << c.x << "," << c.y << " offset " << c.topOffset;
    // The last argument is a mask of enabled corners: 6 admits top-right and bottom-left and
    // refuses the other two, while 8 admits bottom-right.
    EXPECT_TRUE(CornerGesture::Counts({1000, 1800}, W, H, 0, 6));
    EXPECT_TRUE(CornerGesture::Counts({100, 100}, W, H, 0, 6));
    EXPECT_FALSE(CornerGesture::Counts({100, 1800}, W, H, 0, 6)) << "top-left is not enabled";
    EXPECT_FALSE(CornerGesture::Counts({1000, 100}, W, H, 0, 6));
    EXPECT_TRUE(CornerGesture::Counts({1000, 100}, W, H, 0, 8));
}

// The code worked out independently: days since 1970 times 24, plus the offset, seeds the
// standard Mersenne twister, whose first value is reduced below a million.
std::string ExpectedCode(int64_t unixSeconds, uint32_t offset) {
    // The integer division drops the time of day, so every moment of one UTC day gives the same
    // number. For 5 January 2026 that is 20458 * 24 = 490992.
    const int64_t hours = (unixSeconds / 86400) * 24;
    // The sum is made in 64 bits and then cut to 32, so a large offset wraps instead of
    // overflowing.
    std::mt19937 g(static_cast<uint32_t>(hours + offset));
    const unsigned v = g() % 1000000u;
    std::string s = std::to_string(v);
    // Pads with zeros on the left, so 1234 becomes 001234. The value is below a million and has at
    // most six digits, so the subtraction cannot go below zero.
    return std::string(6 - s.size(), '0') + s;
}

TEST(DailyCodeTest, SameAllDayNewTheNextAndSixDigits) {
    const auto at = [](int y, int mo, int d, int h, int mi) {
        return engine::DateTime::FromCivil(y, mo, d, h, mi, 0, 0, engine::DateTimeKind::Utc);
    };
    struct Case {
        engine::DateTime when;
        uint32_t offset;
    };
    const Case cases[] = {{at(2026, 1, 5, 0, 0), 0},     {at(2026, 1, 5, 23, 59), 0},
                          {at(2026, 1, 6, 0, 0), 0},     {at(2026, 1, 5, 10, 0), 20251225},
                          {at(1970, 1, 1, 12, 0), 5489}, {at(2030, 7, 31, 6, 30), 77}};
    for (const Case& c : cases) {
        const std::string code = DailyCode::For(c.when, c.offset);
        EXPECT_EQ(code, ExpectedCode(c.when.ToUnixSeconds(), c.offset)) << c.when.ToIsoString();
        EXPECT_EQ(code.size(), 6u);
    }
    EXPECT_EQ(DailyCode::For(at(2026, 1, 5, 0, 0), 0), DailyCode::For(at(2026, 1, 5, 23, 59), 0));
    EXPECT_NE(DailyCode::For(at(2026, 1, 5, 23, 59), 0), DailyCode::For(at(2026, 1, 6, 0, 0), 0));
    // The standard fixes the twister's sequence: seeded 5489 (day 0 plus 5489) its first value
    // is 3499211612.
    EXPECT_EQ(DailyCode::For(at(1970, 1, 1, 12, 0), 5489), "211612");
}

TEST(DeviceAllowlistTest, PackagedListsFromATableOfFiles) {
    struct Case {
        const char* text;
        std::vector<std::string> ids;
        bool error;
    };
    // Blank ids are skipped without an error, but one element that is not a string voids the whole
    // list: with 42 in second place, aaaa-1 is not returned either. An empty array is a valid list
    // of nobody, whereas empty text is an error.
    const Case cases[] = {
        {R"(["aaaa-1", "bbbb-2"])", {"aaaa-1", "bbbb-2"}, false},
        {"[]", {}, false},
        {R"(["", "  ", "cccc"])", {"cccc"}, false},
        {R"({"ids":["aaaa-1"]})", {}, true},
        {R"(["aaaa-1", 42])", {}, true},
        {"not json at all", {}, true},
        {"", {}, true},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(DeviceAllowlist::FromPrebuildData(c.text, error), c.ids) << c.text;
        EXPECT_EQ(!error.empty(), c.error) << c.text << ": " << error;
    }
    EXPECT_FALSE(DeviceAllowlist::Contains({"aaaa"}, "")) << "an unknown id is never listed";
    EXPECT_FALSE(DeviceAllowlist::Contains({}, "aaaa"));
    // A file that cannot be found gives an empty list, which matches no device.
    EXPECT_TRUE(DeviceAllowlist::LoadFile("/nonexistent/PrebuildData.json").empty());
}

TEST(DeviceAllowlistTest, SheetRowsTakeColumnThreeOfNamedRows) {
    std::string error;
    // Columns count from 0. The unnamed row, the row too short to have column 3 and the row whose
    // id is the number 7 are passed over without an error. Numbers in the other columns and extra
    // cells do no harm.
    const auto ids = DeviceAllowlist::FromSheetRows(
        R"([["Ann","x","y","id-ann"],["","x","y","id-unnamed"],["Bo","x"],["Cy",1,2,"id-cy"],
            ["Di","x","y",7],["Ed","x","y","id-ed","extra"]])",
        error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(ids, (std::vector<std::string>{"id-ann", "id-cy", "id-ed"}));
    // Unlike a short row, a wrong shape is an error: the text must be an array, and its rows must
    // be arrays too.
    for (const char* bad : {"{}", R"(["row"])", "<html>502</html>"}) {
        EXPECT_TRUE(DeviceAllowlist::FromSheetRows(bad, error).empty());
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(ObjectFieldTest, ParsesTypedTextPerFieldType) {
    struct Case {
        // The type held here decides how the text is read.
        ObjectField::Value like;
        const char* text;
        std::optional<ObjectField::Value> expected;
    };
    // Spaces around a bool or an int32_t are ignored, but a string keeps them. 2147483648 is one
    // past the largest int32_t and is refused, while 9000000000 fits an int64_t. 1e60 lies beyond
    // the range of a float.
    const Case cases[] = {
        {true, "false", false},
        {false, " TRUE ", true},
        {false, "1", true},
        {false, "yes", std::nullopt},
        {int32_t{0}, "42", int32_t{42}},
        {int32_t{0}, " -7 ", int32_t{-7}},
        {int32_t{0}, "2147483648", std::nullopt},
        {int32_t{0}, "12x", std::nullopt},
        {int32_t{0}, "", std::nullopt},
        {int32_t{0}, "1.5", std::nullopt},
        {int64_t{0}, "9000000000", int64_t{9000000000}},
        {0.0f, "2.5", 2.5f},
        {0.0f, "nan", std::nullopt},
        {0.0f, "1e60", std::nullopt},
        {0.0, "-0.25", -0.25},
        {std::string("x"), " kept as typed ", std::string(" kept as typed ")},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto parsed = ObjectField::Parse(c.like, c.text, error);
        EXPECT_EQ(parsed, c.expected) << "\"" << c.text << "\" as type " << c.like.index();
        // Exactly one of the two is given: a parsed value leaves the error empty, and a refusal
        // must explain itself.
        EXPECT_EQ(error.empty(), c.expected.has_value()) << c.text << ": " << error;
    }
}

// The initial values matter to the field editor test: false appears in the flag's entry text, 3 is
// the input first shown for count, and 1.5 is what speed must still be after another record has
// been edited.
struct Record {
    bool flag = false;
    int32_t count = 3;
    float speed = 1.5f;
    std::string name = "a";
};

// Gives each test a new menu whose outside contacts are plain members: id is the device id it
// sees, idRequests counts how often it asked for one, and gameInput holds the last value it set.
class CheatCodeTest : public testing_support::SceneTest {
protected:
    CheatCodeTest() {
        engine::Screen::SetSize(1080, 1920);
        // The day's code follows the UTC date, so a fixed clock keeps a run across midnight from
        // comparing the codes of two days.
        engine::Clock::Set(
            engine::DateTime::FromCivil(2026, 1, 5, 10, 0, 0, 0, engine::DateTimeKind::Utc));
        auto settings = std::make_shared<_KavroModules::CheatCodeSettings>();
        // The test that types the day's code passes the same 99 to ExpectedCode; change both
        // together.
        settings->codeOffset = 99;
        engine::GameObject* go = scene.CreateGameObject("Menu");
        menu = go->AddComponent<CheatCode>();
        menu->settings = settings;
        menu->allowlistFolder = folder.path();
        // The lambda reads the member at each call, so a test can change the device id after the
        // menu has already asked for it.
        menu->deviceId = [this] { return id; };
        menu->requestDeviceId = [this] { ++idRequests; };
        menu->setGameInputEnabled = [this](bool on) { gameInput = on; };
        // The first frame comes after the settings, folder and hooks are in place, so the menu
        // does not update without them.
        Frames(1);
    }
    // The default point lies in the top-right corner. Releases go straight to the menu with no
    // frame between them.
    void Taps(int n, engine::Vector2 p = {1000, 1800}) {
        for (int i = 0; i < n; ++i) menu->OnPointerRelease(p);
    }
    void WriteAllowlist(const std::string& text) {
        // Opening the file truncates it, so a second call replaces the list, and the unnamed
        // stream closes before the next tap can cause a read.
        std::ofstream(folder.path() + "/PrebuildData.json") << text;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& e : menu->entries()) out.push_back(e->buttonText);
        return out;
    }

    testing_support::TempFolder folder{"cheat"};
    CheatCode* menu = nullptr;
    std::string id;
    int idRequests = 0;
    bool gameInput = true;
};

TEST_F(CheatCodeTest, EightCountingReleasesOpenThePasswordScreenAndAMissRestarts) {
    Taps(7);
    EXPECT_EQ(menu->state(), State::Hide) << "seven taps show nothing";
    Taps(1, {540, 960});
    EXPECT_EQ(menu->testIndex(), 0) << "a release outside the corners restarts the count";
    // The count restarted at 0, so these seven are still one short although fourteen corner
    // releases have been made in all. The next one, in another corner, completes the eight: the
    // count runs on across corners.
    Taps(7, {100, 100});
    EXPECT_EQ(menu->state(), State::Hide);
    Taps(1);
    EXPECT_EQ(menu->state(), State::ShowPasswordInput);
    EXPECT_FALSE(gameInput) << "taps under the screen must not reach the game";
    EXPECT_EQ(idRequests, 1) << "the advertising id is asked for when none is known";
    EXPECT_EQ(menu->testIndex(), 0);

    EXPECT_FALSE(menu->CheckPassword("000000"));
    EXPECT_EQ(menu->state(), State::ShowPasswordInput);
    // The count went back to 0 when the screen opened, so this is the first tap of a new count.
    Taps(1);
    EXPECT_EQ(menu->state(), State::Hide) << "a counting tap that does not open hides it";
    EXPECT_TRUE(gameInput);
}

TEST_F(CheatCodeTest, TheDaysCodeGrantsAndThenThreeTapsOpenTheMenu) {
    Taps(8);
    const std::string code = ExpectedCode(engine::Clock::UtcNow().ToUnixSeconds(), 99);
    // The spaces and the newline must be trimmed before the comparison, or the right code would be
    // refused.
    menu->passwordText() = "  " + code + "\n";
    Frames(1);  // the typed text is compared every frame
    EXPECT_EQ(menu->state(), State::ShowCheatCode);
    EXPECT_TRUE(menu->accessGranted());
    EXPECT_TRUE(menu->haveOpenedCheatCode);
    // Hiding the menu does not withdraw the grant, so fewer taps are needed from here on: two show
    // nothing and the third opens it.
    menu->SetCheatCodeState(State::Hide);
    Taps(2);
    EXPECT_EQ(menu->state(), State::Hide);
    Taps(1);
    EXPECT_EQ(menu->state(), State::ShowCheatCode);
}

TEST_F(CheatCodeTest, ThePackagedAllowlistGrantsOnlyListedDevices) {
    struct Case {
        const char* file;  // null: no file
        const char* device;
        bool granted;
    };
    const Case cases[] = {
        {R"(["dev-1","dev-2"])", "dev-2", true},
        {R"(["dev-1"])", "dev-9", false},
        {"[]", "dev-1", false},
        {R"(["dev-1",5])", "dev-1", false},
        {nullptr, "dev-1", false},
        {R"(["dev-1"])", "", false},
    };
    testing_support::LogCapture quiet;
    for (const Case& c : cases) {
        std::filesystem::remove(folder.path() + "/PrebuildData.json");
        if (c.file) WriteAllowlist(c.file);
        menu->SetCheatCodeState(State::Hide);
        id = c.device;
        Taps(8);
        EXPECT_EQ(menu->state(), c.granted ? State::ShowCheatCode : State::ShowPasswordInput)
            << (c.file ? c.file : "(no file)") << " / " << c.device;
        EXPECT_EQ(menu->accessGranted(), c.granted);
        if (menu->accessGranted()) break;
    }
}

TEST_F(CheatCodeTest, AnIdArrivingLaterStillGrants) {
    WriteAllowlist(R"(["late-id"])");
    Taps(8);
    EXPECT_EQ(menu->state(), State::ShowPasswordInput);
    // No tap follows: while the password screen is up, the id is looked up again in a frame.
    id = "late-id";
    Frames(1);
    EXPECT_EQ(menu->state(), State::ShowCheatCode);
}

TEST_F(CheatCodeTest, AddingATextAgainReplacesTheEntryAtTheEnd) {
    int first = 0, second = 0;
    menu->AddCheatCodeButton("Twice", [&](CheatCode::CheatCodeParam&) { ++first; });
    // An entry may have no action. This one stands between the two additions, so a replacement
    // made in place would not end up last.
    menu->AddCheatCodeButton("Other", nullptr);
    menu->AddCheatCodeButton("Twice", [&](CheatCode::CheatCodeParam&) { ++second; });
    const auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Twice"), 1);
    EXPECT_EQ(texts.back(), "Twice");
    EXPECT_TRUE(menu->Press("Twice"));
    // The earlier action went with its entry, so one press runs the later one alone.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    menu->RemoveCheatCodeButtonByName("Twice");
    // After removal the lookup gives null and Press reports false, so callers must be ready for
    // both.
    EXPECT_EQ(menu->GetCheatCodeParam("Twice"), nullptr);
    EXPECT_FALSE(menu->Press("Twice"));
}

TEST_F(CheatCodeTest, SearchFiltersWithoutCase) {
    menu->searchText() = "fps";
    // The entry comes with the menu itself, so adding another whose text contains "fps" would
    // change this count.
    ASSERT_EQ(menu->VisibleEntries().size(), 1u);
    EXPECT_EQ(menu->VisibleEntries()[0]->buttonText, "Show FPS");
    menu->searchText() = "no such entry";
    EXPECT_TRUE(menu->VisibleEntries().empty());
    menu->searchText().clear();
    EXPECT_EQ(menu->VisibleEntries().size(), menu->entries().size());
}

TEST_F(CheatCodeTest, FieldEditorEditsThroughTheLookupAndTogglesItsGroup) {
    Record record;
    Record* current = &record;
    // The fields are bound to this lookup and not to a record, so pointing current at another
    // record redirects later edits.
    std::function<Record*()> owner = [&] { return current; };
    int changes = 0;
    auto add = [&] {
        menu->AddCheatCodeFromObject("Rec",
                                     {ObjectField::Bind("flag", owner, &Record::flag),
                                      ObjectField::Bind("count", owner, &Record::count),
                                      ObjectField::Bind("speed", owner, &Record::speed),
                                      ObjectField::Bind("name", owner, &Record::name)},
                                     [&] { ++changes; });
    };
    add();
    // A flag's text includes its value, and pressing it flips both, so afterwards it has to be
    // looked up as "Rec/flag: True". The count and speed entries keep a fixed text and hold their
    // value in inputParams.
    ASSERT_TRUE(menu->Press("Rec/flag: False"));
    EXPECT_TRUE(record.flag);
    EXPECT_NE(menu->GetCheatCodeParam("Rec/flag: True"), nullptr);

    // This pointer is used again after each press below, so pressing a value field must not
    // recreate its entry.
    CheatCode::CheatCodeParam* count = menu->GetCheatCodeParam("Rec/count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->inputParams.at(0).value, "3");
    count->inputParams[0].value = "seven";
    menu->Press("Rec/count");
    EXPECT_EQ(record.count, 3) << "a value that does not parse changes nothing";
    EXPECT_FALSE(count->message.empty());
    count->inputParams[0].value = "7";
    menu->Press("Rec/count");
    EXPECT_EQ(record.count, 7);
    EXPECT_TRUE(count->message.empty());
    // The flag and the accepted 7 make two; the refused "seven" must not call back.
    EXPECT_EQ(changes, 2);

    // A replaced record is edited, never the old one.
    Record fresh;
    current = &fresh;
    menu->GetCheatCodeParam("Rec/speed")->inputParams[0].value = "4";
    menu->Press("Rec/speed");
    EXPECT_EQ(fresh.speed, 4.0f);
    EXPECT_EQ(record.speed, 1.5f);

    menu->AddCheatCodeButton("After", nullptr);
    menu->Press("Toggle Rec Params");
    EXPECT_EQ(menu->GetCheatCodeParam("Rec/count"), nullptr) << "hidden";
    // The toggle's own text gains ": False" while the group is hidden, so the second press has to
    // use the new text.
    ASSERT_NE(menu->GetCheatCodeParam("Toggle Rec Params: False"), nullptr);
    menu->Press("Toggle Rec Params: False");
    const auto texts = Texts();
    EXPECT_EQ(texts.back(), "Rec/name") << "shown again at the end, not at the old place";
    // The four fields fill the last four places, so the fifth from the end is the entry that was
    // added before they came back.
    EXPECT_EQ(texts[texts.size() - 5], "After");

    // Adding again (each opening) leaves one copy of the group.
    add();
    add();
    const auto again = Texts();
    EXPECT_EQ(std::count_if(again.begin(), again.end(),
                            [](const std::string& t) { return t.rfind("Rec/count", 0) == 0; }),
              1);
    // Matching by prefix finds the toggle with or without its ": False" ending, so a stale copy
    // under either text would be counted.
    EXPECT_EQ(std::count_if(again.begin(), again.end(),
                            [](const std::string& t) { return t.rfind("Toggle Rec", 0) == 0; }),
              1);
}

TEST_F(CheatCodeTest, CrashCommandsRefuseAMenuOpenedWithoutTheGate) {
    // Setting the state directly skips the taps and the code, which leaves the menu open without a
    // grant.
    menu->SetCheatCodeState(State::ShowCheatCode);
    ASSERT_FALSE(menu->accessGranted());
    for (const char* text : {"Force Crash!!!!!", "Create Exception!!!!!"}) {
        // The refusal must come back as a message on the entry, with no exception leaving Press.
        EXPECT_NO_THROW(menu->Press(text)) << text;
        EXPECT_FALSE(menu->GetCheatCodeParam(text)->message.empty()) << text;
    }
}

}  // namespace
