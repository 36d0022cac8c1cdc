// The recording format: every kind of event survives the trip through a file, and broken files
// are refused with the line at fault.
#include "app/RecordFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using app::RecordEvent;
using app::RecordFile;
using engine::InputFeed;

// The fixture gives each test one file in the temp folder. A test builds or spells out the lines
// of a recording, puts them there with Write and hands the path to RecordFile::Read, then checks
// either the parsed recording or the error text. The process id in the name keeps test processes
// running side by side off each other's file, and the destructor removes it after each test.
class RecordFileTest : public ::testing::Test {
protected:
    RecordFileTest()
        : path((fs::temp_directory_path() / ("domino-recfile-" + std::to_string(::getpid())))
                   .string()) {}
    ~RecordFileTest() override { fs::remove(path); }
    // Truncating drops the lines of the previous case, so a table of cases can share one path. The
    // stream closes on return, so the text is on file before Read opens it. No lines at all gives
    // a file of zero bytes.
    void Write(const std::vector<std::string>& lines) {
        std::ofstream out(path, std::ios::trunc);
        for (const auto& l : lines) out << l << "\n";
    }
    std::string path;
};

// Leaves `kind` as a new RecordEvent has it, so an event counts as input unless told otherwise.
// The pause and clock events below set it themselves.
RecordEvent Input(int64_t frame, InputFeed in) {
    RecordEvent e;
    e.frame = frame;
    e.input = std::move(in);
    return e;
}

TEST_F(RecordFileTest, EveryEventKindAndTheHeaderSurviveAFile) {
    app::RecordHeader header;
    header.version = "1.2.3";
    // Above 2147483647, so a seed squeezed through a signed 32-bit number would come back changed.
    header.seed = 4000000000u;
    header.clock.utc =
        engine::DateTime::FromCivil(2026, 1, 5, 22, 59, 30, 123, engine::DateTimeKind::Utc);
    header.clock.offsetMinutes = -330;
    header.renderer = "sdl";
    // The length is given because the text starts with a zero byte: without it the string would
    // end up empty. Three raw bytes and the seven characters of " binary" make 10. Such bytes are
    // not valid UTF-8 either, so they cannot stand in JSON as they are.
    header.data.files["prefs.db"] = std::string("\0\x01\xff binary", 10);
    header.data.files["logs/analytics.jsonl"] = "{\"event\":\"x\"}\n";

    // Frames may repeat but not go down, since Read refuses an event earlier than the one before
    // it. The values are picked to be awkward in text: 0.1f and 1919.9f have no exact decimal of a
    // few digits yet are compared for equality, and the typed text holds an accent, quotes and a
    // line break that must not split its line.
    std::vector<RecordEvent> events = {
        Input(0, InputFeed::PointerMoveTo({0.1f, 1919.9f})),
        Input(0, InputFeed::Button(2, true, {540, 960})),
        Input(1, InputFeed::Button(0, false, {3, 4})),
        Input(1, InputFeed::TouchAt(5, engine::TouchPhase::Canceled, {7, 8})),
        Input(2, InputFeed::KeyPress(engine::KeyCode::LeftArrow, true)),
        Input(2, InputFeed::KeyPress(engine::KeyCode::Alpha7, false)),
        Input(3, InputFeed::Typed("héllo \"quoted\"\n")),
        Input(3, InputFeed::ScrollBy({0, -3})),
    };
    RecordEvent pause;
    pause.frame = 4;
    pause.kind = RecordEvent::Kind::Pause;
    pause.pause = true;
    RecordEvent set;
    set.frame = 4;
    set.kind = RecordEvent::Kind::ClockSet;
    set.clock = {engine::DateTime(639000000000000000LL, engine::DateTimeKind::Utc), 60};
    RecordEvent advance;
    advance.frame = 9;
    advance.kind = RecordEvent::Kind::ClockAdvance;
    // A day and half a second backwards: both the sign and the fraction have to survive.
    advance.advance = -86400.5;
    events.insert(events.end(), {pause, set, advance});

    std::vector<std::string> lines = {RecordFile::HeaderLine(header)};
    for (const auto& e : events) lines.push_back(RecordFile::EventLine(e));
    // One line carries the sums of consecutive frames, starting at the frame given: here frames 1,
    // 2 and 3. The small values 0 and 7 need their leading zeros, as the reader cuts the text into
    // pieces of eight digits.
    lines.push_back(RecordFile::SumsLine(1, {0xdeadbeef, 0, 7}));
    lines.push_back(RecordFile::EndLine(9, 0x0badf00d));
    Write(lines);

    std::string error;
    const auto c = RecordFile::Read(path, error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->header.version, "1.2.3");
    // The test never set a format, so the written header has to name the current one by itself.
    EXPECT_EQ(c->header.format, RecordFile::kFormat);
    EXPECT_EQ(c->header.seed, 4000000000u);
    EXPECT_EQ(c->header.clock.utc, header.clock.utc);
    EXPECT_EQ(c->header.clock.offsetMinutes, -330);
    EXPECT_EQ(c->header.renderer, "sdl");
    EXPECT_EQ(c->header.data.files, header.data.files);
    // A fatal check, because the loop indexes both lists by the same count.
    ASSERT_EQ(c->events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        const auto &a = c->events[i], &b = events[i];
        SCOPED_TRACE(lines[i + 1]);
        EXPECT_EQ(a.frame, b.frame);
        EXPECT_EQ(a.kind, b.kind);
        // All the fields are compared whatever the kind, so those an event does not use must come
        // back at their defaults.
        EXPECT_EQ(a.input.kind, b.input.kind);
        EXPECT_EQ(a.input.position, b.input.position);
        EXPECT_EQ(a.input.button, b.input.button);
        EXPECT_EQ(a.input.down, b.input.down);
        EXPECT_EQ(a.input.phase, b.input.phase);
        EXPECT_EQ(a.input.key, b.input.key);
        EXPECT_EQ(a.input.text, b.input.text);
        EXPECT_EQ(a.pause, b.pause);
        EXPECT_EQ(a.clock.utc, b.clock.utc);
        EXPECT_EQ(a.clock.offsetMinutes, b.clock.offsetMinutes);
        EXPECT_EQ(a.advance, b.advance);
    }
    EXPECT_EQ(c->sums, (std::map<int64_t, uint32_t>{{1, 0xdeadbeef}, {2, 0}, {3, 7}}));
    EXPECT_EQ(c->endFrame, 9);
    EXPECT_EQ(c->endSum, 0x0badf00du);
}

// Each case writes a whole file and looks for a piece of the message, which starts at the line
// number where one is due. The last part covers the one kind of damage that is forgiven.
TEST_F(RecordFileTest, BrokenFilesAreRefusedWithTheLineAtFault) {
    testing_support::LogCapture quiet;
    app::RecordHeader header;
    const std::string head = RecordFile::HeaderLine(header);
    // Frame 5, so that the case with an event at frame 4 after it runs backwards.
    const std::string move = RecordFile::EventLine(Input(5, InputFeed::PointerMoveTo({1, 2})));
    struct Case {
        std::vector<std::string> lines;
        const char* error;
    };
    // The broken line is followed by a good one wherever an unreadable last line could pass for a
    // run cut short. Headers need no such follower. Sums fail in two ways: "abc" is not a multiple
    // of eight digits, while "0000000g" has the length but a wrong digit. Zero ticks with an
    // offset of -60 puts local time an hour before year 1. The format 4 case has to move up once
    // kFormat reaches 4.
    const Case cases[] = {
        {{}, "is empty"},
        {{R"({"record":"other","format":1})"}, ":1: not a domino recording"},
        {{R"({"record":"domino","format":4})"}, ":1: format 4 is not supported"},
        {{R"({"record":"domino","format":0})"}, ":1: format 0 is not supported"},
        {{R"({"record":"domino","format":"2"})"}, ":1: format \"2\" is not supported"},
        {{head, "{oops", move}, ":2: "},
        {{head, R"({"f":1,"key":"Hyper","down":true})", move}, ":2: unknown key Hyper"},
        {{head, R"({"f":1,"touch":1,"phase":"Wobbly","at":[1,2]})", move},
         ":2: unknown touch phase"},
        {{head, R"({"f":-1,"move":[1,2]})", move}, ":2: negative frame"},
        {{head, R"({"f":1,"fly":true})", move}, ":2: not an event"},
        {{head, move, R"({"f":4,"move":[1,2]})", move}, ":3: an event earlier"},
        {{head, R"({"from":1,"sums":"abc"})", move}, ":2: checksums of uneven length"},
        {{head, R"({"from":1,"sums":"0000000g"})", move}, ":2: a checksum is not hexadecimal"},
        {{R"({"record":"domino","format":1,"seed":1,"clockUtcTicks":0,"utcOffsetMinutes":0,"data":{"a":"%%%%"}})"},
         ":1: the data file a is not base64"},
        // Clocks the calendar cannot hold are refused before anything is played.
        {{R"({"record":"domino","format":1,"seed":1,"clockUtcTicks":9223372036854775807,"utcOffsetMinutes":0,"data":{}})"},
         ":1: the clock at 9223372036854775807 ticks is outside the years 1 to 9999"},
        {{R"({"record":"domino","format":1,"seed":1,"clockUtcTicks":1e30,"utcOffsetMinutes":0,"data":{}})"},
         ":1: clockUtcTicks is not a whole number"},
        {{R"({"record":"domino","format":1,"seed":1,"clockUtcTicks":0,"utcOffsetMinutes":-60,"data":{}})"},
         ":1: the clock at 0 ticks is outside"},
        {{head, R"({"f":1,"clockUtcTicks":0,"utcOffsetMinutes":99999})", move},
         ":2: the clock's offset of 99999 minutes"},
        {{head, R"({"f":1,"clockAdvance":1e300})", move}, ":2: a clock move longer than"},
        {{head, R"({"from":9223372036854775807,"sums":"00000000"})", move},
         ":2: checksums from a frame out of range"},
    };
    for (const Case& c : cases) {
        Write(c.lines);
        std::string error;
        EXPECT_FALSE(RecordFile::Read(path, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(RecordFile::Read(path + ".missing", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);

    // A run cut off while writing its last line loses only that line.
    Write({head, move, move.substr(0, 9)});
    // The cut line still ends in a newline here, so it is forgiven for being last, not for lacking
    // its line end. The whole move before it is kept, and with no end line endFrame stays empty.
    const auto cut = RecordFile::Read(path, error);
    ASSERT_TRUE(cut) << error;
    EXPECT_EQ(cut->events.size(), 1u);
    EXPECT_FALSE(cut->endFrame);
}

}  // namespace
