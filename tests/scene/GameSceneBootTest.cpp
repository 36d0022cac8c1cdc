// The whole scene boots headless: the dispatcher wakes and starts, the registries fill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/GameConfig.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "framework/_EmptyController.h"
#include "framework/_EmptyGroup.h"
#include "platform/app/Application.h"
#include "platform/store/PlayerPrefs.h"
#include "scene/GameScene.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace {

// Loads the whole game scene inside the test process and checks what the first frames leave
// behind: log lines, filled registries and the log filter. The fixture points the data path and
// the PlayerPrefs file at its own temporary folder, and empties the static registries both before
// and after its tests, so that nothing carries over between them. The last test stands outside the
// fixture and runs the built program as a separate process.
class GameSceneBootTest : public testing_support::SceneTest {
protected:
    testing_support::TempFolder folder{"scene-boot"};
    GameSceneBootTest() {
        Reset();
        engine::Application::set_persistentDataPath(folder.str());
        engine::PlayerPrefs::UseFile(folder / engine::PlayerPrefs::kFileName);
    }
    ~GameSceneBootTest() override {
        Reset();
        // The filter is process-wide and the log switch test lowers it to Log, so it is put back
        // for whatever runs next.
        engine::Log::set_filterLogType(engine::LogType::Warning);
    }
    static void Reset() {
        Kavro::ModuleController::ResetStatics();
        Kavro::EventController::ResetStatics();
        Kavro::Controllers::Clear();
        Kavro::Pool::ClearAll();
    }
};

TEST_F(GameSceneBootTest, DispatcherWakesStartsAndRegistersTheScene) {
    testing_support::LogCapture log;
    scene.Load(scene::BuildGameScene);
    Frames(3);
    EXPECT_TRUE(log.Contains("EventController Awake", engine::LogType::Log));
    EXPECT_TRUE(log.Contains("EventController Start", engine::LogType::Log));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    ASSERT_NE(Kavro::EventController::Instance(), nullptr);
    EXPECT_NE(Kavro::EventController::StaticObjects(), nullptr);
    EXPECT_EQ(Kavro::Pool::Get<Kavro::GameConfig>()->levelBackHome, 5);
    EXPECT_NE(Kavro::ModuleController::instance.get(), nullptr);
    EXPECT_EQ(engine::Log::filterLogType(), engine::LogType::Warning) << "log switch off";
    EXPECT_EQ(Kavro::Controllers::Get<Kavro::_EmptyController>(), nullptr)
        << "the templates are copied, never shipped";
}

TEST_F(GameSceneBootTest, LogSwitchOnPrintsTheStartUp) {
    // The key has to be stored before the load: the filter is checked right after it, with no
    // frame run in between.
    engine::PlayerPrefs::SetInt(Kavro::ModuleController::LOG_ENABLED_KEY, 1);
    testing_support::LogCapture log;
    scene.Load(scene::BuildGameScene);
    EXPECT_EQ(engine::Log::filterLogType(), engine::LogType::Log);
    EXPECT_TRUE(log.Contains("EventController Awake", engine::LogType::Log));
}

TEST(GameSceneProgramTest, HeadlessRunExitsCleanly) {
    testing_support::TempFolder folder{"boot"};
    const std::string cmd = std::string(DOMINO_BINARY_DIR) +
                            "/domino --headless --frames 120 --data-dir " + folder.str() +
                            " > /dev/null 2>&1";
    // The program's output is thrown away, so the exit status alone decides; 0 means that the
    // shell found the program and it ended with 0.
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

}  // namespace
