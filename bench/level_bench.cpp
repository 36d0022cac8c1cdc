// The level tool's costs on the largest shipped boards: the whole check of one level (read,
// lint, line replay, a hundred bot plays) that the suite runs for every level, and one bot play.
#include <benchmark/benchmark.h>

#include "board/LevelFile.h"
#include "levels/AssetRules.h"
#include "levels/Checker.h"
#include "platform/app/Log.h"

namespace {

const levels::AssetRules& Rules() {
    static const levels::AssetRules rules = [] {
        engine::Log::set_filterLogType(engine::LogType::Warning);
        levels::AssetRules r(DOMINO_ASSETS_DIR);
        r.Load();
        return r;
    }();
    return rules;
}

void BM_CheckShippedLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const std::string path = Rules().Listed().at(level - 1);
    levels::CheckOptions options;
    for (auto _ : state) {
        const levels::LevelReport r =
            levels::Checker::Check(path, Rules().RulesFor(level), options);
        if (!r.errors.empty()) state.SkipWithError(r.errors.front().c_str());
        benchmark::DoNotOptimize(r.botWins);
    }
}
BENCHMARK(BM_CheckShippedLevel)->Arg(100)->Arg(193)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_BotPlayShippedLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Kavro::LevelFile::Problems problems;
    const auto data = Kavro::LevelFile::LoadLevel(Rules().Listed().at(level - 1), problems);
    const levels::SimLevel sim = levels::SimLevel::Make(*data, Rules().RulesFor(level));
    unsigned seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(levels::Checker::BotPlay(sim, seed++));
}
BENCHMARK(BM_BotPlayShippedLevel)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
