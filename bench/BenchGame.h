// What several benchmarks start from: the 150-tile full board, and the real game booted
// headless with a fixed seed and clock in a data folder of its own, on level 1 or at home.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/ClockSetting.h"
#include "app/Driver.h"
#include "app/GameStep.h"
#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "board/LevelData.h"
#include "board/ListLevelConfig.h"
#include "board/UndoGroup.h"
#include "data/PlayerSecret.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/Scene.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "scene/GameScene.h"
#include "services/ConsentController.h"

namespace bench {

// Four layers of a pyramid cut to 150 tiles; every tile carries design 0, so any free tile
// matches the first hand.
inline Kavro::LevelData FullBoard() {
    Kavro::LevelData l;
    const int cols[] = {10, 9, 8, 7}, rows[] = {6, 5, 4, 3};
    for (int layer = 0; layer < 4; ++layer)
        for (int r = 0; r < rows[layer]; ++r)
            for (int c = 0; c < cols[layer]; ++c) {
                if (l.tiles.size() == 150) break;
                Kavro::LevelTileData t;
                t.x = (c - (cols[layer] - 1) / 2.0f) * 4;
                t.z = (r - (rows[layer] - 1) / 2.0f) * 2;
                t.layer = layer;
                t.faceA = 0;
                t.faceB = 1 + static_cast<int>(l.tiles.size() % 9);
                l.tiles.push_back(t);
            }
    l.numerStartHandDominos = 8;
    l.levelHandDataDominos.assign(8, {0, 1});
    return l;
}

// The game booted headless, with level 1 open and at rest.
struct BootedGame {
    explicit BootedGame(const std::string& name) {
        engine::Log::set_printing(false);
        folder = std::filesystem::temp_directory_path() /
                 ("domino-" + name + "-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Application::set_persistentDataPath(folder.string());
        engine::PlayerPrefs::UseFile((folder / engine::PlayerPrefs::kFileName).string());
        engine::Random::InitState(7);
        app::ClockSetting::Parse("2026-01-05T10:00:00Z")->Apply();
        // A measured start is one past the consent screen, as every start after the first.
        Kavro::ConsentController::s_AcceptForTools = true;
        scene.Load(scene::BuildGameScene);
        driver.Handle(R"({"cmd":"settle"})");
    }
    ~BootedGame() {
        // The analytics writer may still be appending to files in the folder.
        engine::sdk::AnalyticsFile::Flush();
        std::filesystem::remove_all(folder);
    }
    // One frame at the game's fixed step.
    void Frame() { app::GameStep::Frame(scene, app::GameStep::kFrameSeconds); }
    std::filesystem::path folder;
    engine::Scene scene;
    app::Driver driver{scene};
};

// One booted game per process: the game's registries are process-wide.
inline BootedGame& TheGame() {
    static BootedGame game("game");
    return game;
}

// The booted game with a player on level 9, past the first levels that lead straight back to
// the board, so that the home screen and the album are where a player would meet them.
inline BootedGame& GameAtHome() {
    BootedGame& game = TheGame();
    if (auto* player = Kavro::Pool::Get<Kavro::PlayerSecret>()) player->level = 9;
    return game;
}

// Whether a tween still plays.
inline bool Moving() {
    return engine::TweenManager::Any([](const engine::Tween& t) { return t.IsPlaying(); });
}

// The booted game's level replaced by `level` (unless a board of its size is already in play),
// open and at rest; null when it did not open.
inline Kavro::GamePlayGroup* LevelInPlay(BootedGame& g, const Kavro::LevelData& level) {
    auto* board = g.scene.FindObjectOfType<Kavro::GamePlayGroup>();
    auto* undo = g.scene.FindObjectOfType<Kavro::UndoGroup>();
    auto* config = Kavro::Pool::Get<Kavro::GameConfig>();
    if (!board || !undo || !config) return nullptr;
    if (board->listDomino.size() != level.tiles.size()) {
        auto list = std::make_shared<Kavro::ListLevelConfig>();
        list->Add(std::make_shared<Kavro::LevelData>(level), config->defaultTheme);
        config->listLevelConfig = list;
        board->SetNewLevel(1);
        undo->SetNewLevel(1);
        for (int i = 0; i < 600 && (!board->levelInit || Moving()); ++i) g.Frame();
    }
    return board->levelInit ? board : nullptr;
}

// A free board tile the hand can take; null when none.
inline Kavro::Domino* FreeMatchingTile(Kavro::GamePlayGroup& board) {
    if (!board.titleHolding) return nullptr;
    for (Kavro::Domino* d : board.listDomino)
        if (d && d->status == Kavro::DominoStatus::Unlocked &&
            board.titleHolding->CheckSameType(*d, false))
            return d;
    return nullptr;
}

}  // namespace bench
