// The album, game logic and art: drawing one picture's pieces into images (what the first
// opening near a picture costs), all the pictures in a row, showing the album from home (every
// picture loaded from the record), and one print step.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "app/ClockSetting.h"
#include "app/GameStep.h"
#include "art/AlbumArt.h"
#include "data/PlayerSecret.h"
#include "framework/Pool.h"
#include "meta/AlbumCatalogue.h"
#include "meta/AlbumData.h"
#include "meta/AlbumManager.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "scene/GameScene.h"
#include "services/ConsentController.h"
#include "ui/ScreenHome.h"
#include "ui/UIGroup.h"

namespace {

namespace fs = std::filesystem;

const std::vector<Kavro::AlbumPictureInfo>& Pictures() {
    static const auto pictures = Kavro::AlbumCatalogue::Load(&art::AlbumArt::HasDrawing);
    return pictures;
}

void BM_AlbumDrawOnePicture(benchmark::State& state) {
    const auto& p = Pictures().front();
    for (auto _ : state) benchmark::DoNotOptimize(art::AlbumArt::Render(p.drawing, p.pieces, 512));
}
BENCHMARK(BM_AlbumDrawOnePicture)->Unit(benchmark::kMillisecond);

void BM_AlbumDrawEveryPicture(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& p : Pictures())
            benchmark::DoNotOptimize(art::AlbumArt::Render(p.drawing, p.pieces, 512));
    state.counters["pictures"] = static_cast<double>(Pictures().size());
}
BENCHMARK(BM_AlbumDrawEveryPicture)->Unit(benchmark::kMillisecond);

struct Game {
    Game() {
        engine::Log::set_printing(false);
        folder = fs::temp_directory_path() / ("domino-album-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        engine::Application::set_persistentDataPath(folder.string());
        engine::PlayerPrefs::UseFile((folder / engine::PlayerPrefs::kFileName).string());
        engine::Random::InitState(7);
        app::ClockSetting::Parse("2026-01-05T10:00:00Z")->Apply();
        // A measured start is one past the consent screen, as every start after the first.
        Kavro::ConsentController::s_AcceptForTools = true;
        scene.Load(scene::BuildGameScene);
        for (int i = 0; i < 120; ++i) Frame();
        player = Kavro::Pool::Get<Kavro::PlayerSecret>();
        player->level = 9;
        auto* home = Kavro::Pool::Get<Kavro::ScreenHome>();
        album = dynamic_cast<Kavro::AlbumManager*>(home->albumManager.get());
    }
    ~Game() { fs::remove_all(folder); }
    void Frame() { app::GameStep::Frame(scene, app::GameStep::kFrameSeconds); }
    fs::path folder;
    engine::Scene scene;
    Kavro::PlayerSecret* player = nullptr;
    Kavro::AlbumManager* album = nullptr;
};

Game& TheGame() {
    static Game game;
    return game;
}

void BM_AlbumShowFromHome(benchmark::State& state) {
    Game& g = TheGame();
    g.album->ShowAlbumHomeScene();  // the art of the first pictures drawn once, untimed
    for (auto _ : state) g.album->ShowAlbumHomeScene();
}
BENCHMARK(BM_AlbumShowFromHome)->Unit(benchmark::kMicrosecond);

void BM_AlbumPrintStep(benchmark::State& state) {
    Game& g = TheGame();
    g.player->tileDrawAlbum = 1 << 30;
    g.album->GoInAlbumCollection(false);
    for (auto _ : state) {
        g.album->OnHoldToPrintButtonClick();
        state.PauseTiming();
        // A finished picture would stop the printing: start it again from nothing.
        if (g.album->currentAlbum && g.album->currentAlbum->isDone) {
            g.player->playerAlbumData.reset();
            g.player->InitDataAlBum();
            g.player->currentAlbum = 0;
            g.album->GoInAlbumCollection(false);
        }
        g.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AlbumPrintStep)->Unit(benchmark::kMicrosecond);

}  // namespace
