// Template choice by level, and loading the level list.
#include "board/ListLevelConfig.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "board/DominoTemplate.h"
#include "board/LevelFile.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/json/JsonAsset.h"
#include "util/SaturatingAdd.h"

namespace Kavro {

int ListLevelConfig::GetLevelIndex(int level) const {
    const int count = static_cast<int>(listLevelConfig.size());
    int index = SaturatingAdd(level, -1);
    if (index < 0) index = 0;
    if (index >= count) {
        engine::Random::InitState(static_cast<uint32_t>(level));
        // With too few templates the range is empty and the generator's rule gives its
        // minimum; that index must still exist, so it is clamped to the list.
        index = engine::Random::Range(kFirstReplayed, count - 1);
        if (index >= count) {
            engine::Log::Error("ListLevelConfig: " + std::to_string(count) +
                               " templates; levels past the list need more than 11");
            index = count - 1;
        }
    }
    return index;
}

const engine::Template* ListLevelConfig::GetLevelData(int level) const {
    if (listLevelConfig.empty()) return nullptr;
    return &listLevelConfig[GetLevelIndex(level)];
}

void ListLevelConfig::Add(std::shared_ptr<const LevelData> level,
                          std::shared_ptr<const SquareDataConfig> theme) {
    listLevelConfig.push_back(DominoTemplate::Level(level, std::move(theme)));
    levels.push_back(std::move(level));
}

std::shared_ptr<ListLevelConfig> ListLevelConfig::Load(
    std::shared_ptr<const SquareDataConfig> theme, const std::string& assetsFolder) {
    auto list = std::make_shared<ListLevelConfig>();
    const engine::JsonAsset json =
        engine::JsonAsset::OpenFile(assetsFolder + "/ListLevelConfig.json");
    std::vector<std::string> names;
    json.Read("listLevelConfig", names);
    // The files are read side by side (hundreds of them, on the way to the first frame); what
    // each gave is then taken in the list's order, so the result is the same as one by one.
    struct Loaded {
        std::optional<LevelData> level;
        LevelFile::Problems problems;
    };
    std::vector<Loaded> loaded(names.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < names.size(); i = next++)
            loaded[i].level = LevelFile::LoadLevel(assetsFolder + "/levels/" + names[i] + ".json",
                                                   loaded[i].problems);
    };
    const size_t helpers =
        std::min<size_t>(names.size() / 32, std::min(3u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (size_t h = 0; h < helpers; ++h) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < names.size(); ++i) {
        for (const auto& p : loaded[i].problems) engine::Log::Warning(p);
        if (!loaded[i].level) {
            engine::Log::Error("ListLevelConfig: level " + names[i] + " left out");
            continue;
        }
        list->Add(std::make_shared<const LevelData>(std::move(*loaded[i].level)), theme);
    }
    return list;
}

}  // namespace Kavro
