// The tolerant record reader: what it keeps, what it drops by path, and what fails whole.
#include "platform/json/RecordJsonReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using engine::RecordJsonReader;
using Json = RecordJsonReader::Json;

// Runs texts through the reader and compares the outcome with nlohmann's strict parser.
// Well-formed input must give the same value with nothing dropped. A single bad value is removed
// and reported by path and reason while its neighbours survive, whereas a fault in the structure
// yields no value, only an error with a byte position.
TEST(RecordJsonReaderTest, ReadsWhatOtherReadersReadTheSameWay) {
    for (const char* text :
         {R"({"a":1,"b":[true,false,null],"c":{"d":"x\"\\\/\b\f\n\r\t"}})",
          R"( {"n":-0,"big":18446744073709551615,"low":-9223372036854775808,"f":1.5e3} )",
          R"({"past":18446744073709551616,"s":"\u00e9\ud83d\ude00 \u0041"})", R"([])", R"("x")"}) {
        const auto r = RecordJsonReader::Read(text);
        ASSERT_TRUE(r.value) << text << ": " << r.error;
        // This covers the integer limits too: 18446744073709551616 is one more than an unsigned
        // 64-bit integer holds, and both readers must turn it into the same floating-point number.
        EXPECT_EQ(*r.value, Json::parse(text)) << text;
        EXPECT_TRUE(r.dropped.empty()) << text;
    }
    // A repeated name keeps its last value at its first place.
    const auto twice = RecordJsonReader::Read(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(twice.value->dump(), R"({"a":3,"b":2})");
    // Too small a number is rounded to 0 and kept, unlike 1e400, which has no finite double and is
    // dropped.
    EXPECT_EQ(RecordJsonReader::Read("1e-400").value->get<double>(), 0.0) << "too small is 0";
}

TEST(RecordJsonReaderTest, BadValuesAreDroppedByPathAndTheRestIsKept) {
    // Each text holds exactly one bad value. A path joins names and array positions with slashes,
    // and the position is the one in the source text: dropping 1e999 from [1,1e999,3] reports
    // "l/1" although 3 then moves into that place.
    struct Case {
        std::string text;
        const char* kept;  // the document that remains
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"gold":1e400,"level":3})", R"({"level":3})", "gold", "a number out of range"},
        {R"({"g":-)" + std::string(400, '9') + R"(,"level":3})", R"({"level":3})", "g",
         "a number out of range"},
        {"{\"name\":\"A\xffna\",\"level\":3}", R"({"level":3})", "name",
         "a string that is not UTF-8"},
        {"{\"name\":\"\xed\xa0\x80\",\"level\":3}", R"({"level":3})", "name",
         "a string that is not UTF-8"},
        {R"({"name":"A\uZZ1na","level":3})", R"({"level":3})", "name",
         "a string with a bad \\u escape"},
        {R"({"name":"\udc00","level":3})", R"({"level":3})", "name",
         "a string with a bad \\u escape"},
        {R"({"name":"\q","level":3})", R"({"level":3})", "name", "a string with a bad escape"},
        {"{\"name\":\"a\tb\",\"level\":3}", R"({"level":3})", "name",
         "a string with a raw control character"},
        {R"({"m":{"1.0":"A","2.0":"\x"},"level":3})", R"({"m":{"1.0":"A"},"level":3})", "m/2.0",
         "a string with a bad escape"},
        {R"({"l":[1,1e999,3]})", R"({"l":[1,3]})", "l/1", "a number out of range"},
        {"{\"\xff\":1,\"level\":3}", R"({"level":3})", "(unreadable name)",
         "a string that is not UTF-8"},
    };
    for (const Case& c : cases) {
        const auto r = RecordJsonReader::Read(c.text);
        ASSERT_TRUE(r.value) << c.text << ": " << r.error;
        EXPECT_EQ(*r.value, Json::parse(c.kept)) << c.text;
        // Fatal on mismatch, because the next lines read the first entry.
        ASSERT_EQ(r.dropped.size(), 1u) << c.text;
        EXPECT_EQ(r.dropped[0].path, c.path) << c.text;
        EXPECT_EQ(r.dropped[0].reason, c.reason) << c.text;
    }
}

TEST(RecordJsonReaderTest, BrokenStructureFailsWhole) {
    // Nesting of 64 levels is accepted; the list below wraps this same text once more, and 65
    // levels fail.
    const std::string deepEnough = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(RecordJsonReader::Read(deepEnough).value);
    for (const std::string& text :
         {std::string(), std::string("{\"a\":1"), std::string("{\"a\":1,}"), std::string("[1,]"),
          std::string("{\"a\" 1}"), std::string("{\"a\":01}"), std::string("{\"a\":1}x"),
          std::string("{\"a\":\"open"), std::string("{\"a\":tru}"), std::string("{\"a\":1.}"),
          std::string("{\"a\":-}"), std::string("\"\\ud800\""), "[" + deepEnough + "]",
          std::string(100'000, '{')}) {
        const auto r = RecordJsonReader::Read(text);
        // Only the first 40 characters are printed, since the last text is 100,000 long.
        EXPECT_FALSE(r.value) << text.substr(0, 40);
        EXPECT_NE(r.error.find("at byte"), std::string::npos) << r.error;
    }
}

}  // namespace
