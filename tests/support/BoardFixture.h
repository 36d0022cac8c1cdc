// The whole game booted headless on a level made in the test: its tiles, faces and deck, and
// the deck's miss allowance, so that a board test sets up exactly the position it needs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "board/ListLevelConfig.h"
#include "board/UndoGroup.h"
#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/GameConfig.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "generation/ConsencutiveRandomConfig.h"
#include "generation/SquareDataConfig.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "scene/GameScene.h"
#include "support/TestScene.h"

namespace testing_support {

// A tile of a test level: grid position, layer, faces by design index, kind.
inline Kavro::LevelTileData T(float x, float z, int layer, int a, int b,
                              Kavro::DominoType type = Kavro::DominoType::Normal) {
    Kavro::LevelTileData t;
    t.x = x;
    t.z = z;
    t.layer = layer;
    t.faceA = a;
    t.faceB = b;
    t.type = type;
    t.door = type == Kavro::DominoType::DoorFlip;
    return t;
}

class BoardFixture : public SceneTest {
protected:
    BoardFixture() {
        Reset();
        const auto dir = std::filesystem::path(testing::TempDir()) /
                         (std::string("board_") +
                          testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
                          "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Application::set_persistentDataPath(dir.string());
        engine::PlayerPrefs::UseFile((dir / engine::PlayerPrefs::kFileName).string());
        engine::Random::InitState(11);
    }
    ~BoardFixture() override { Reset(); }
    static void Reset() {
        Kavro::ModuleController::ResetStatics();
        Kavro::EventController::ResetStatics();
        Kavro::Controllers::Clear();
        Kavro::Pool::ClearAll();
    }

    // Boots the game and starts `level` as level 1 with this miss allowance (a steered tile
    // may be a double unless `blockSameFace`).
    void Boot(const Kavro::LevelData& level, int maxMisses = 3, bool blockSameFace = false) {
        scene.Load(scene::BuildGameScene);
        Frames(1);
        auto* config = Kavro::Pool::Get<Kavro::GameConfig>();
        auto list = std::make_shared<Kavro::ListLevelConfig>();
        list->Add(std::make_shared<Kavro::LevelData>(level), config->defaultTheme);
        config->listLevelConfig = list;
        auto misses = std::make_shared<Kavro::ConsencutiveRandomConfig>();
        misses->listDefineData.push_back({0, maxMisses, blockSameFace});
        config->consencutiveRandomConfig = misses;
        Kavro::EventController::RaiseEvent(Kavro::EventList::GamePlay::NEW_GAME);
        for (int i = 0; i < 300 && !board()->levelInit; ++i) Frames(1);
        ASSERT_TRUE(board()->levelInit);
    }

    Kavro::GamePlayGroup* board() { return Kavro::Pool::Get<Kavro::GamePlayGroup>(); }
    Kavro::UndoGroup* undo() { return Kavro::Pool::Get<Kavro::UndoGroup>(); }
    Kavro::PlayerSecret* player() { return Kavro::Pool::Get<Kavro::PlayerSecret>(); }
    Kavro::Domino* Tile(int index) {
        const std::string name = "Domino" + std::to_string(index);
        for (Kavro::Domino* d : board()->listDomino)
            if (d->gameObject()->name() == name) return d;
        return nullptr;
    }
    // Design ids of the theme by index.
    const std::string& Id(int design) {
        return Kavro::Pool::Get<Kavro::GameConfig>()->defaultTheme->listSquareData[design].id;
    }
    void Tap(Kavro::Domino* d) {
        ASSERT_NE(d, nullptr);
        board()->ActionClickTilePlay(d, true);
        Frames(50);
    }
    void Draw() {
        board()->ActionClickDeck(true);
        Frames(50);
    }
    void Undo() {
        undo()->ActionUndo();
        Frames(2);
    }
};

}  // namespace testing_support
