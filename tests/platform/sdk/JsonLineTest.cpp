// Analytics lines as JSON text: what a QA script parses must be valid JSON whatever the game
// puts in names and values.
#include "platform/sdk/JsonLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using engine::sdk::JsonLine;

TEST(JsonLineTest, AnyTextAndNumberReadsBackAsWritten) {
    const std::string awkward =
        std::string("quote\" back\\ new\nline tab\t nul") + '\0' + "\x01 caf\xC3\xA9";
    JsonLine line;
    line.Add(awkward, awkward)
        .Add("int", int64_t{-9007199254740993})
        .Add("float", 0.1)
        .Add("yes", true)
        .Add("nan", std::nan(""))
        .AddObject("params", {{"n", int64_t{3}}, {"s", std::string("x")}, {"b", false}});
    const auto j = nlohmann::json::parse(std::move(line).Finish());
    EXPECT_EQ(j[awkward], awkward);
    EXPECT_EQ(j["int"], -9007199254740993);
    EXPECT_EQ(j["float"], 0.1);
    EXPECT_EQ(j["yes"], true);
    EXPECT_TRUE(j["nan"].is_null()) << "JSON has no NaN";
    EXPECT_EQ(j["params"], nlohmann::json::parse(R"({"n":3,"s":"x","b":false})"));
}

}  // namespace
