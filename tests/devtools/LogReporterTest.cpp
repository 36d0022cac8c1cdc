// The log viewer's capture, filters and copy, and the frame-time readout's smoothing.
#include <gtest/gtest.h>

#include "devtools/LogReporter.h"
#include "devtools/ShowFPS.h"
#include "platform/core/GameObject.h"
#include "platform/devui/ImGuiLayer.h"
#include "support/LogCapture.h"
#include "support/TestScene.h"

namespace {

using _KavroModules::LogReporter;

// Logs through the engine's own calls and checks what a LogReporter in the scene keeps, shows and
// copies. The viewer is added in the constructor, before a test logs anything, and Shown turns the
// indices from Filtered into messages so that tests can compare text. The last test uses only the
// scene, to feed frame times to a ShowFPS.
class LogReporterTest : public testing_support::SceneTest {
protected:
    LogReporterTest() { viewer = scene.CreateGameObject("Viewer")->AddComponent<LogReporter>(); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // Filtered returns positions in this list, so nothing may be logged between the two calls.
        const auto lines = viewer->lines();
        for (size_t i : viewer->Filtered()) out.push_back(lines[i].message);
        return out;
    }
    testing_support::LogCapture quiet;
    LogReporter* viewer = nullptr;
};

TEST_F(LogReporterTest, KeepsLinesWithTheirKindAndFiltersByKindAndText) {
    engine::Log::Info("tile taken");
    engine::Log::Warning("Banner height unknown");
    engine::Log::Error("save failed");
    engine::Log::Write(engine::LogType::Exception, "callback threw",
                       engine::SourceLocation::current());
    EXPECT_EQ(viewer->Count(LogReporter::Kind::Log), 1u);
    EXPECT_EQ(viewer->Count(LogReporter::Kind::Warning), 1u);
    EXPECT_EQ(viewer->Count(LogReporter::Kind::Error), 2u) << "exceptions count as errors";
    EXPECT_EQ(Shown().size(), 4u);

    // The flags are indexed by kind. With Log and Error off, the exception goes too, since it is
    // held as an Error.
    viewer->kindsShown()[size_t(LogReporter::Kind::Log)] = false;
    viewer->kindsShown()[size_t(LogReporter::Kind::Error)] = false;
    EXPECT_EQ(Shown(), std::vector<std::string>{"Banner height unknown"});
    // All kinds are shown again so that the text filter alone decides what follows.
    viewer->kindsShown() = {true, true, true};
    viewer->filterText() = "BANNER";
    EXPECT_EQ(Shown(), std::vector<std::string>{"Banner height unknown"}) << "any case";
    viewer->filterText() = "nothing like it";
    EXPECT_TRUE(Shown().empty());
}

TEST_F(LogReporterTest, CopiesThePickedLineWithItsKindAndTime) {
    EXPECT_FALSE(viewer->CopySelected()) << "nothing picked";
    engine::Log::Warning("first");
    engine::Log::Error("second");
    viewer->Select(1);
    ASSERT_TRUE(viewer->CopySelected());
    const std::string copied = engine::devui::ImGuiLayer::clipboard();
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(copied.rfind("[Error] ", 0), 0u) << copied;
    EXPECT_NE(copied.find(" second"), std::string::npos) << copied;
    // The time differs from run to run, so only its width is checked: 8 characters of kind, 8 of
    // time and 7 for " second" make 23.
    EXPECT_EQ(copied.size(), std::string("[Error] 10:00:00 second").size()) << copied;
    // Only two lines exist, so the index is out of range and drops the earlier pick.
    viewer->Select(99);
    EXPECT_EQ(viewer->selected(), -1);
}

TEST_F(LogReporterTest, KeepsTheLastLinesAndTheirCountsWhenFull) {
    for (size_t i = 0; i < LogReporter::kMaxLines + 5; ++i)
        engine::Log::Warning("line " + std::to_string(i));
    const auto lines = viewer->lines();
    EXPECT_EQ(lines.size(), LogReporter::kMaxLines);
    EXPECT_EQ(lines.front().message, "line 5");
    // The five dropped lines, 0 to 4, must also leave the count.
    EXPECT_EQ(viewer->Count(LogReporter::Kind::Warning), LogReporter::kMaxLines);
}

TEST_F(LogReporterTest, TheReadoutMovesATenthOfTheWayAndReadsInMillisecondsAndFrames) {
    auto& fps = *scene.CreateGameObject("Readout")->AddComponent<_KavroModules::ShowFPS>();
    fps.Sample(0.1f);
    // From 0, a tenth of the way to 0.1 is 0.01.
    EXPECT_FLOAT_EQ(fps.smoothedDeltaTime(), 0.01f);
    // Each sample leaves 0.9 of the gap, so after 400 nothing measurable remains of the 0.01
    // start.
    for (int i = 0; i < 400; ++i) fps.Sample(1.0f / 60.0f);
    EXPECT_NEAR(fps.smoothedDeltaTime(), 1.0f / 60.0f, 1e-5f);
    EXPECT_EQ(fps.Text(), "16.7 ms (60 fps)");
}

}  // namespace
