// Runs the whole game through the driver on a data folder that outlives a run, so that a
// test can restart the game and see what a returning player sees.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/ClockSetting.h"
#include "app/Driver.h"
#include "app/GameStep.h"
#include "board/LevelFile.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/KeyboardFocus.h"
#include "scene/GameScene.h"
#include "support/GameStatics.h"

namespace testing_support {

namespace fs = std::filesystem;
using json = nlohmann::json;

inline constexpr const char* kPlay = "Canvas/ScreenHome/mainPanel/playBtn";

class HomeDriverFixture : public ::testing::Test {
protected:
    HomeDriverFixture()
        : data(fs::temp_directory_path() /
               ("domino-home-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(data);
        fs::create_directories(data);
    }
    ~HomeDriverFixture() override {
        Stop();
        fs::remove_all(data);
    }

    // Starts the game on the data folder as it is, as `domino --driver` does.
    app::Driver& Start() {
        Stop();
        ResetGameStatics();
        engine::Application::set_persistentDataPath(data.string());
        engine::PlayerPrefs::UseFile((data / engine::PlayerPrefs::kFileName).string());
        engine::Random::InitState(7);
        app::ClockSetting::Parse("2026-01-05T10:00:00")->Apply();
        scene.emplace();
        scene->Load(scene::BuildGameScene);
        driver.emplace(*scene);
        Ok({{"cmd", "settle"}});
        return *driver;
    }
    void Stop() {
        if (driver) driver->Handle(R"({"cmd":"quit"})");
        Kill();
    }
    // Ends the game as a kill does: no quit, no further frame, no save.
    void Kill() {
        driver.reset();
        scene.reset();
        ResetGameStatics();
        engine::Clock::UseSystemClock();
    }
    // Stops the game and empties its data folder, for a table of cases that each start anew.
    void ClearData() {
        Kill();
        fs::remove_all(data);
        fs::create_directories(data);
    }
    // A player who has reached `level` and comes back to the game.
    void ReturningPlayer(int level) {
        Start();
        Ok({{"cmd", "player"}, {"set", {{"level", level}, {"session", 2}}}});
        Start();
    }

    json Ask(const json& cmd) { return json::parse(driver->Handle(cmd.dump())); }
    json Ok(const json& cmd) {
        json answer = Ask(cmd);
        EXPECT_EQ(answer["ok"], true) << cmd.dump() << " -> " << answer.dump();
        return answer;
    }
    std::string Focus() { return Ok({{"cmd", "state"}})["focus"]; }
    bool Active(const std::string& path) { return Ok({{"cmd", "ui"}, {"path", path}})["active"]; }
    std::string TextOf(const std::string& path) {
        return Ok({{"cmd", "ui"}, {"path", path}})["text"].get<std::string>();
    }
    void Press(const std::string& path) {
        Ok({{"cmd", "press"}, {"path", path}});
        Ok({{"cmd", "settle"}});
    }
    void Key(const char* key) { Ok({{"cmd", "key"}, {"key", key}}); }

    // Wins the current level by its stored line, then takes the plain reward.
    void WinLevel(int level) {
        Kavro::LevelFile::Problems problems;
        char name[64];
        std::snprintf(name, sizeof name, "%s/levels/level_%03d.line.json", DOMINO_ASSETS_DIR,
                      level);
        const auto line = Kavro::LevelFile::LoadLine(name, problems);
        ASSERT_TRUE(line) << name;
        for (const Kavro::LineStep& step : line->steps) {
            if (step.IsDraw())
                Ok({{"cmd", "tap_deck"}});
            else
                Ok({{"cmd", "tap_tile"}, {"tile", "Domino" + std::to_string(step.tile)}});
            Ok({{"cmd", "settle"}});
        }
        Ok({{"cmd", "wait"}, {"seconds", 3}});
        Press("Canvas/ScreenLevelWin/RewardPanel/noThanksBtn");
    }

    fs::path data;
    std::optional<engine::Scene> scene;
    std::optional<app::Driver> driver;
};

}  // namespace testing_support
