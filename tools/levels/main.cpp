// The level tool: `generate` writes the shipped levels with their winning lines, `check` lints
// every listed level, re-checks its stored winning line and prints the difficulty report.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Checker.h"
#include "Generator.h"
#include "board/LevelFile.h"
#include "framework/GameConfig.h"
#include "generation/ConsencutiveRandomConfig.h"
#include "platform/app/Log.h"
#include "platform/json/JsonAsset.h"

namespace {

struct Context {
    std::string assets = DOMINO_ASSETS_DIR;
    int themeCount = 0;
    Kavro::ConsencutiveRandomConfig misses;
    Kavro::TileOrientations orientations;

    bool Load() {
        const engine::JsonAsset theme = engine::JsonAsset::OpenFile(assets + "/DefaultTheme.json");
        themeCount = static_cast<int>(theme.Array("listSquareData").size());
        misses.Read(engine::JsonAsset::OpenFile(assets + "/ConsencutiveRandomConfig.json"));
        Kavro::GameConfig config;
        config.Read(engine::JsonAsset::OpenFile(assets + "/GameConfig.json"));
        orientations = {config.horizontalTile, config.verticalTile, config.verticalRevertTile};
        if (themeCount < 10) {
            std::fprintf(stderr, "the theme holds %d designs; at least 10 are needed\n",
                         themeCount);
            return false;
        }
        if (!(orientations.horizontalTile == engine::Vector3::zero())) {
            std::fprintf(stderr, "horizontalTile must be the zero rotation\n");
            return false;
        }
        return true;
    }
    levels::SimRules RulesFor(int level) const {
        levels::SimRules r;
        r.level = level;
        r.themeCount = themeCount;
        r.maxMisses = misses.GetMaxRandomValue(level, r.canSame);
        r.orientations = orientations;
        return r;
    }
    // The listed level files, in level order.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        engine::JsonAsset::OpenFile(assets + "/ListLevelConfig.json")
            .Read("listLevelConfig", names);
        for (auto& n : names) n = assets + "/levels/" + n + ".json";
        return names;
    }
};

std::string LevelName(int level) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "level_%03d", level);
    return buf;
}

int Generate(Context& ctx, int count) {
    const std::string folder = ctx.assets + "/levels";
    std::filesystem::create_directories(folder);
    std::string list = "{\n  \"version\": 1,\n  \"listLevelConfig\": [";
    for (int level = 1; level <= count; ++level) {
        const levels::LevelPlan plan = levels::Generator::PlanFor(level);
        const auto made = levels::Generator::Make(plan, ctx.RulesFor(level));
        if (!made) {
            std::fprintf(stderr, "level %d: no layout and faces found that win\n", level);
            return 1;
        }
        const std::string path = folder + "/" + LevelName(level) + ".json";
        Kavro::LevelFile::SaveLevel(path, made->data);
        Kavro::LevelFile::SaveLine(Kavro::LevelFile::LinePathFor(path), made->line);
        list += std::string(level > 1 ? ", " : "") + (level % 8 == 1 ? "\n    " : "") + "\"" +
                LevelName(level) + "\"";
        std::printf("level %2d: %-16s %3zu tiles, line of %zu moves\n", level,
                    made->data.shape.c_str(), made->data.tiles.size(), made->line.steps.size());
    }
    list += "\n  ]\n}\n";
    FILE* f = std::fopen((ctx.assets + "/ListLevelConfig.json").c_str(), "w");
    if (!f) return 1;
    std::fputs(list.c_str(), f);
    std::fclose(f);
    return 0;
}

int Check(Context& ctx, const levels::CheckOptions& options, bool quiet) {
    const std::vector<std::string> files = ctx.Listed();
    if (files.empty()) {
        std::fprintf(stderr, "no levels listed in %s/ListLevelConfig.json\n", ctx.assets.c_str());
        return 1;
    }
    int failed = 0;
    double shareSum[4] = {0, 0, 0, 0};
    int bandCount[4] = {0, 0, 0, 0};
    if (!quiet)
        std::printf("%-5s %-18s %5s %6s %5s %6s %6s %7s\n", "level", "shape", "tiles", "layers",
                    "line", "draws", "forced", "bot win");
    for (size_t k = 0; k < files.size(); ++k) {
        const int level = static_cast<int>(k) + 1;
        const levels::LevelReport r =
            levels::Checker::Check(files[k], ctx.RulesFor(level), options);
        Kavro::LevelFile::Problems ignored;
        const auto data = Kavro::LevelFile::LoadLevel(files[k], ignored);
        if (!quiet)
            std::printf("%-5d %-18s %5d %6d %5d %6d %6d %6.1f%%\n", level,
                        data ? data->shape.c_str() : "?", r.tiles, r.layers, r.lineLength,
                        r.lineDraws, r.forcedDraws, 100.0 * r.botShare());
        for (const auto& w : r.warnings) std::printf("  warning: %s\n", w.c_str());
        for (const auto& e : r.errors) std::printf("  error: %s\n", e.c_str());
        if (!r.errors.empty()) ++failed;
        const int band = std::min(3, (level - 1) / 15);
        shareSum[band] += r.botShare();
        ++bandCount[band];
    }
    if (!quiet) {
        std::printf("\nbot win share by level band:");
        for (int b = 0; b < 4; ++b)
            if (bandCount[b])
                std::printf("  %d-%d: %.1f%%", b * 15 + 1, b * 15 + 15,
                            100.0 * shareSum[b] / bandCount[b]);
        std::printf("\n");
    }
    std::printf("%zu levels checked, %d failed\n", files.size(), failed);
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Domino Puzzle level tool"};
    Context ctx;
    app.add_option("--assets", ctx.assets, "the assets folder");
    app.require_subcommand(1);
    int count = 64;
    auto* gen = app.add_subcommand("generate", "write the shipped levels and their winning lines");
    gen->add_option("--count", count, "how many levels");
    levels::CheckOptions options;
    bool quiet = false;
    auto* check = app.add_subcommand("check", "lint, re-check winning lines, report difficulty");
    check->add_flag("--write-lines", options.writeLines, "store found lines for stale ones");
    check->add_option("--bots", options.botPlays, "bot plays per level");
    check->add_flag("--quiet", quiet, "only problems and the total");
    CLI11_PARSE(app, argc, argv);
    engine::Log::set_filterLogType(engine::LogType::Warning);
    if (!ctx.Load()) return 1;
    if (*gen) return Generate(ctx, count);
    return Check(ctx, options, quiet);
}
