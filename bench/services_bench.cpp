// What the consent screen, the A/B tests, the time server, the location and the reminders add
// to a start with no network reachable, each measured on its own: the consent canvas built and
// passed through (answered before), the shipped tests drawn on a fresh install, the time server
// and the location bound with a first request started towards nobody, the reminder set-up.
// Their medians add up to what the first frame waits for them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/JsonDotNetModule.h"
#include "data/PlayerPrefsModule.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/web/WebRequest.h"
#include "scene/SceneContext.h"
#include "services/AnalyticABTestModule.h"
#include "services/ConsentController.h"
#include "services/IConsentService.h"
#include "services/NotificationBehaviour.h"
#include "services/NotificationData.h"
#include "services/ServicesConfig.h"
#include "services/TimeServerModule.h"
#include "services/UserLocationIP.h"

namespace {

namespace fs = std::filesystem;

// A data folder and preference file of this program's own.
struct Folder {
    Folder() {
        engine::Log::set_printing(false);
        path = fs::temp_directory_path() / ("domino-services-bench-" + std::to_string(::getpid()));
        fs::create_directories(path);
        engine::Application::set_persistentDataPath(path.string());
        engine::PlayerPrefs::UseFile((path / engine::PlayerPrefs::kFileName).string());
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

struct Runner : engine::Behaviour {};

// An address where nothing answers: the request fails on its own, later, off the frame.
constexpr const char* kNobody = "http://127.0.0.1:9/helper/get_time_utc";

void BM_ConsentScreenBuild(benchmark::State& state) {
    TheFolder();
    for (auto _ : state) {
        engine::Scene scene;
        scene.Load([](engine::Scene& s) {
            scene::SceneContext ctx{s, nullptr, nullptr, nullptr, nullptr};
            scene::AddConsentScreen(ctx);
        });
        benchmark::DoNotOptimize(scene.FindObjectOfType<Kavro::ConsentController>());
        state.PauseTiming();
        scene.Load([](engine::Scene&) {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConsentScreenBuild)->Unit(benchmark::kMicrosecond);

void BM_ConsentPassThrough(benchmark::State& state) {
    TheFolder();
    engine::PlayerPrefs::SetInt(Kavro::IConsentService::IS_ACCEPT_CONSENT, 1);
    auto config = std::make_shared<Kavro::ServicesConfig>();
    engine::Scene scene;
    Kavro::ConsentController* consent = nullptr;
    scene.Load([&](engine::Scene& s) {
        consent = s.CreateGameObject("CanvasConsent")->AddComponent<Kavro::ConsentController>();
        consent->canvasConsent = consent->gameObject();
    });
    int done = 0;
    for (auto _ : state) {
        consent->StartGetConsent(config, [&done] { ++done; });
        state.PauseTiming();
        consent->gameObject()->SetActive(true);
        state.ResumeTiming();
    }
    if (done != static_cast<int>(state.iterations())) state.SkipWithError("consent held back");
}
BENCHMARK(BM_ConsentPassThrough)->Unit(benchmark::kMicrosecond);

void BM_AbTestsDrawnOnAFreshInstall(benchmark::State& state) {
    TheFolder();
    const auto config = Kavro::ServicesConfig::Load();
    Kavro::JsonDotNetModule json;
    Kavro::PlayerPrefsModule store(json);
    for (auto _ : state) {
        Kavro::AnalyticABTestModule tests(store, config->abTestConfigs, Kavro::RandomPro(7));
        int drawn = 0;
        for (const Kavro::ABTestConfig& t : config->abTestConfigs)
            tests.SetUpTest(t, true, [&drawn](const std::string&) { ++drawn; });
        benchmark::DoNotOptimize(drawn);
        state.PauseTiming();
        for (const Kavro::ABTestConfig& t : config->abTestConfigs) {
            engine::PlayerPrefs::DeleteKey(t.KeyName);
            engine::PlayerPrefs::DeleteKey("Ver" + t.KeyName);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbTestsDrawnOnAFreshInstall)->Unit(benchmark::kMicrosecond);

// 0: as shipped (AllOffline, no request); 2: Mix, one request started towards nobody.
void BM_TimeServerStart(benchmark::State& state) {
    TheFolder();
    engine::Scene scene;
    engine::Behaviour* runner = nullptr;
    scene.Load(
        [&](engine::Scene& s) { runner = s.CreateGameObject("Runner")->AddComponent<Runner>(); });
    const auto mode = static_cast<Kavro::TimeCheckType>(state.range(0));
    for (auto _ : state) {
        Kavro::TimeServerModule time(*runner);
        time.SetServerURL(kNobody);
        time.SetCheckType(mode);
        time.RequestTimeNow([](bool ok) { benchmark::DoNotOptimize(ok); });
        state.PauseTiming();
        engine::WebRequest::CancelAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TimeServerStart)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_LocationBind(benchmark::State& state) {
    TheFolder();
    for (auto _ : state) {
        Kavro::UserLocationIP location("", "Gdpr");
        benchmark::DoNotOptimize(location.IsHasInfo());
    }
}
BENCHMARK(BM_LocationBind)->Unit(benchmark::kMicrosecond);

// The region table read, which the first region question pays (nothing asks at start).
void BM_LocationRegionTable(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Kavro::UserLocationIP::ParseRegionTable(Kavro::UserLocationIP::COUNTRY_REGION_DB));
}
BENCHMARK(BM_LocationRegionTable)->Unit(benchmark::kMicrosecond);

// 0: the set-up at start (permission, cancel, channel); 1: the series rebuilt on leaving.
void BM_Reminders(benchmark::State& state) {
    TheFolder();
    engine::Scene scene;
    _KavroModules::NotificationBehaviour* reminders = nullptr;
    scene.Load([&](engine::Scene& s) {
        reminders = s.CreateGameObject("Notifications")
                        ->AddComponent<_KavroModules::NotificationBehaviour>();
    });
    if (!reminders->Data()) state.SkipWithError("no NotificationData asset");
    reminders->Init();
    for (auto _ : state) {
        if (state.range(0) == 0)
            reminders->Init();
        else
            reminders->RegisterNotification();
    }
    engine::sdk::LocalNotifications::Reset();
}
BENCHMARK(BM_Reminders)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
