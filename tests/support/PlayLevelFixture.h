// Boots the whole game headless in a fresh data folder, with a fixed seed, and plays levels by
// tapping tiles and the deck at their projected screen points along each level's stored
// winning line, through the engine's input and the board camera's rays.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "board/LevelFile.h"
#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestScene.h"

namespace testing_support {

using Kavro::Domino;
using Kavro::GamePlayGroup;

class PlayLevelFixture : public SceneTest {
protected:
    PlayLevelFixture() {
        Reset();
        // One folder per test and process: ctest runs tests side by side, and other
        // checkouts on the machine may run the same test at the same time.
        const auto dir = std::filesystem::path(testing::TempDir()) /
                         (std::string("play_level_") +
                          testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                          std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Application::set_persistentDataPath(dir.string());
        engine::PlayerPrefs::UseFile((dir / engine::PlayerPrefs::kFileName).string());
        engine::Random::InitState(7);
    }
    ~PlayLevelFixture() override { Reset(); }
    static void Reset() {
        Kavro::ModuleController::ResetStatics();
        Kavro::EventController::ResetStatics();
        Kavro::Controllers::Clear();
        Kavro::Pool::ClearAll();
    }

    GamePlayGroup* Board() { return Kavro::Pool::Get<GamePlayGroup>(); }
    Kavro::PlayerSecret* Player() { return Kavro::Pool::Get<Kavro::PlayerSecret>(); }

    // Presses and releases the primary button over a world point.
    void TapAt(engine::Vector3 world) {
        const engine::Vector3 s = Board()->mainCamera->WorldToScreenPoint(world);
        engine::Input::FeedPointerButton(0, true, {s.x, s.y});
        Frames(1);
        engine::Input::FeedPointerButton(0, false, {s.x, s.y});
        Frames(1);
    }
    engine::Vector3 TopOf(const Domino* d) {
        const engine::Bounds b = d->boxCollider->bounds();
        return {b.center.x, b.center.y + b.extents.y, b.center.z};
    }
    Domino* BoardTile(int index) {
        const std::string name = "Domino" + std::to_string(index);
        for (Domino* d : Board()->listDomino)
            if (d->gameObject()->name() == name) return d;
        return nullptr;
    }
    void WaitUntilOpen() {
        for (int i = 0; i < 300 && !Board()->levelInit; ++i) Frames(1);
        ASSERT_TRUE(Board()->levelInit);
    }
    Kavro::WinningLine LineOf(int level) {
        char name[64];
        std::snprintf(name, sizeof name, "%s/levels/level_%03d.line.json", DOMINO_ASSETS_DIR,
                      level);
        Kavro::LevelFile::Problems problems;
        auto line = Kavro::LevelFile::LoadLine(name, problems);
        EXPECT_TRUE(line.has_value()) << name;
        return line.value_or(Kavro::WinningLine{});
    }
    // Plays the level's stored winning line by taps, letting every move settle.
    void PlayLine(int level) {
        for (const Kavro::LineStep& step : LineOf(level).steps) {
            if (step.IsDraw()) {
                ASSERT_FALSE(Board()->deckDomino.empty());
                TapAt(TopOf(Board()->deckDomino.front()));
            } else {
                Domino* tile = BoardTile(step.tile);
                ASSERT_NE(tile, nullptr) << "tile " << step.tile;
                const size_t before = Board()->listDomino.size();
                TapAt(TopOf(tile));
                ASSERT_EQ(Board()->listDomino.size(), before - 1) << "tap on tile " << step.tile;
            }
            Frames(50);
        }
    }
};

}  // namespace testing_support
