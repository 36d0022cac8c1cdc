// Loading the level list: files read side by side still give the list's order, with broken
// files left out and reported in that order.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "board/ListLevelConfig.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// The temporary stream closes at the end of the statement, so the file is complete before anything
// reads it. It does not create folders; the caller must do so first.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// The index goes into the name and the x position, which makes each level recognisable after
// loading.
std::string Level(int i) {
    return "{\"version\": 1, \"name\": \"L" + std::to_string(i) +
           "\", \"settings\": {\"numerStartHandDominos\": 1, \"levelHandDataDominos\": [[0, 1]]}, "
           "\"tiles\": [{\"faceA\": 0, \"faceB\": 1, \"layer\": 0, \"type\": 0, \"x\": " +
           std::to_string(i) + ".0, \"z\": 0.0}]}";
}

TEST(ListLevelLoadTest, ManyFilesKeepTheListsOrderAndBrokenOnesAreLeftOutInOrder) {
    testing_support::TempFolder assets("levels");
    std::filesystem::create_directories(assets / "levels");
    constexpr int kCount = 150;
    std::string names;
    for (int i = 0; i < kCount; ++i) {
        // All 150 names are listed, including the two whose files cannot be loaded.
        names += (i ? ", \"l" : "\"l") + std::to_string(i) + "\"";
        if (i == 13)
            Write(assets / ("levels/l" + std::to_string(i) + ".json"), "{ not json");
        else if (i != 97)  // l97 is missing
            Write(assets / ("levels/l" + std::to_string(i) + ".json"), Level(i));
    }
    Write(assets / "ListLevelConfig.json", "{\"listLevelConfig\": [" + names + "]}");

    testing_support::LogCapture log;
    const auto list = Kavro::ListLevelConfig::Load(nullptr, assets.path());
    ASSERT_EQ(list->levels.size(), size_t(kCount - 2));
    // The two lists run in parallel, so a broken file must be dropped from both.
    ASSERT_EQ(list->listLevelConfig.size(), list->levels.size());
    int expected = 0;
    for (const auto& level : list->levels) {
        // Steps over a left-out level: after L12 comes L14, after L96 comes L98. One step is
        // enough because the two gaps are not adjacent.
        if (expected == 13 || expected == 97) ++expected;
        EXPECT_EQ(level->name, "L" + std::to_string(expected));
        ++expected;
    }
    std::vector<std::string> errors;
    for (const auto& m : log.messages)
        if (m.type == engine::LogType::Error) errors.push_back(m.condition);
    // Stops here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("level l13 left out"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("level l97 left out"), std::string::npos) << errors[1];
    // The broken file yields two messages: a warning with its path and cause, and the error that
    // names the level.
    EXPECT_TRUE(log.Contains(assets / "levels/l13.json: not valid JSON", engine::LogType::Warning));
}

}  // namespace
