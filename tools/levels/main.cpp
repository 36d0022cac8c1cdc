// The level tool: `generate` writes the shipped levels with their winning lines and difficulty
// figures, `check` lints every listed level, re-checks its stored line and figures and the set's
// difficulty curve, and `sheet` draws contact sheets of the levels for review.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "AssetRules.h"
#include "Checker.h"
#include "ContactSheet.h"
#include "DifficultyCurve.h"
#include "LevelPlanner.h"
#include "board/LevelFile.h"
#include "platform/app/Log.h"

namespace {

// Distinct layouts a shipped set must have.
constexpr int kMinLayouts = 24;

// The number is padded with zeros to at least three digits, so 7 gives level_007 and 1000 gives
// level_1000. The buffer holds the longest int with room to spare.
std::string LevelName(int level) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "level_%03d", level);
    return buf;
}

std::string ListText(int count) {
    std::string list = "{\n  \"version\": 1,\n  \"listLevelConfig\": [";
    // The comma goes before every name but the first, so the array never ends in one, which JSON
    // forbids. A new row starts where level % 8 is 1, at 1, 9, 17 and so on, giving eight names a
    // row.
    for (int level = 1; level <= count; ++level)
        list += std::string(level > 1 ? ", " : "") + (level % 8 == 1 ? "\n    " : "") + "\"" +
                LevelName(level) + "\"";
    return list + "\n  ]\n}\n";
}

// Levels from `from` on are planned and tuned anew; the ones before it, and the first levels
// the tutorial leans on, keep their tiles and only get their figures measured.
int Generate(levels::AssetRules& assets, int count, int from, int botPlays) {
    const std::string folder = assets.assets() + "/levels";
    std::filesystem::create_directories(folder);
    double stretchSum = 0;
    int stretchCount = 0;
    // Levels must run in ascending order from 1, since the rest levels are tuned against the
    // shares of the levels before them. That is why kept levels are measured too and not just
    // skipped.
    for (int level = 1; level <= count; ++level) {
        const std::string path = folder + "/" + LevelName(level) + ".json";
        const levels::SimRules rules = assets.RulesFor(level);
        Kavro::LevelData data;
        size_t lineLength = 0;
        const bool keep = level < from || levels::LevelPlanner::KeepsFirstPlan(level);
        Kavro::LevelFile::Problems problems;
        // A level meant to be kept whose file does not load leaves this empty and is planned anew
        // below, just like a level from `from` on.
        auto kept = keep ? Kavro::LevelFile::LoadLevel(path, problems) : std::nullopt;
        if (kept) {
            data = *kept;
            // Only the figures are replaced; the tiles stay, and the stored line file is not
            // written on this path.
            data.difficulty =
                levels::Checker::Measure(levels::SimLevel::Make(data, rules), botPlays);
            Kavro::LevelFile::SaveLevel(path, data);
        } else {
            // A rest level has to be easier than the stretch leading up to it, so its floor is the
            // mean bot share of that stretch plus the margin. Shares of 0.5, 0.4 and 0.3 give 0.4
            // plus kRestMargin. With no stretch gathered yet there is no floor, and the count test
            // also avoids dividing by zero.
            const double minShare =
                levels::DifficultyCurve::IsRest(level) && stretchCount
                    ? stretchSum / stretchCount + levels::DifficultyCurve::kRestMargin
                    : 0.0;
            const auto tuned = levels::LevelPlanner::Tune(levels::LevelPlanner::PlanFor(level),
                                                          rules, botPlays, minShare);
            // Giving up here leaves the levels already saved on disk, while the level list is not
            // rewritten.
            if (!tuned) {
                std::fprintf(stderr, "level %d: no layout and faces found that win\n", level);
                return 1;
            }
            data = tuned->made.data;
            lineLength = tuned->made.line.steps.size();
            Kavro::LevelFile::SaveLevel(path, data);
            Kavro::LevelFile::SaveLine(Kavro::LevelFile::LinePathFor(path), tuned->made.line);
        }
        const double share = double(data.difficulty.botWins) / data.difficulty.botPlays;
        // Runs after the floor above was taken from the sums. A rest level closes its stretch and
        // its own share is left out of the next one; the intro levels count towards no stretch.
        if (level > levels::DifficultyCurve::kIntroLevels) {
            if (levels::DifficultyCurve::IsRest(level)) {
                stretchSum = 0;
                stretchCount = 0;
            } else {
                stretchSum += share;
                ++stretchCount;
            }
        }
        std::printf("level %3d: %-16s %3zu tiles, bot wins %3.0f%% (curve %3.0f%%)%s", level,
                    data.shape.c_str(), data.tiles.size(), 100 * share,
                    100 * levels::DifficultyCurve::Target(level), kept ? ", kept" : "");
        // Stays zero for a kept level, whose line was not searched again.
        if (lineLength) std::printf(", line of %zu moves", lineLength);
        std::printf("\n");
        std::fflush(stdout);
    }
    // Written only once every level is done, so the list never names a level this run failed to
    // make.
    FILE* f = std::fopen((assets.assets() + "/ListLevelConfig.json").c_str(), "w");
    if (!f) return 1;
    std::fputs(ListText(count).c_str(), f);
    std::fclose(f);
    return 0;
}

// One sheet per fifty listed levels, named after the levels on it.
int Sheets(levels::AssetRules& rules, const std::string& out) {
    const std::vector<std::string> files = rules.Listed();
    std::filesystem::create_directories(out);
    constexpr int kPerSheet = 50;
    // With 120 files the sheets cover 1-50, 51-100 and 101-120; the inner bound cuts the last one
    // short.
    for (size_t first = 0; first < files.size(); first += kPerSheet) {
        std::vector<levels::SheetEntry> entries;
        for (size_t k = first; k < std::min(files.size(), first + kPerSheet); ++k) {
            Kavro::LevelFile::Problems problems;
            auto data = Kavro::LevelFile::LoadLevel(files[k], problems);
            for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
            levels::SheetEntry e;
            // The level number is the place in the list, counted from one, and not read from the
            // file name. Check numbers levels the same way.
            e.level = static_cast<int>(k) + 1;
            // A file that does not load still gets an entry with empty data, so the entries after
            // it keep their places and `last` stays right.
            if (data) e.data = std::move(*data);
            entries.push_back(std::move(e));
        }
        char name[64], title[64];
        const int last = static_cast<int>(first + entries.size());
        std::snprintf(name, sizeof name, "levels_%03zu-%03d.png", first + 1, last);
        std::snprintf(title, sizeof title, "Levels %zu to %d", first + 1, last);
        const std::string path = out + "/" + name;
        if (!levels::ContactSheet::Render(entries, title, path)) return 1;
        std::printf("%s\n", path.c_str());
    }
    return 0;
}

int Check(levels::AssetRules& rules, const levels::CheckOptions& options, bool quiet) {
    const std::vector<std::string> files = rules.Listed();
    // An empty list counts as a failure, or a check that looked at nothing would pass.
    if (files.empty()) {
        std::fprintf(stderr, "no levels listed in %s/ListLevelConfig.json\n",
                     rules.assets().c_str());
        return 1;
    }
    int failed = 0;
    std::vector<levels::LevelReport> reports;
    double shareSum[4] = {0, 0, 0, 0};
    int bandCount[4] = {0, 0, 0, 0};
    if (!quiet)
        std::printf("%-5s %-18s %5s %6s %5s %6s %6s %7s %7s\n", "level", "shape", "tiles", "layers",
                    "line", "draws", "forced", "bot win", "curve");
    for (size_t k = 0; k < files.size(); ++k) {
        const int level = static_cast<int>(k) + 1;
        const levels::LevelReport r =
            levels::Checker::Check(files[k], rules.RulesFor(level), options);
        if (!quiet)
            std::printf("%-5d %-18s %5d %6d %5d %6d %6d %6.1f%% %6.0f%%\n", level, r.shape.c_str(),
                        r.tiles, r.layers, r.lineLength, r.lineDraws, r.forcedDraws,
                        100.0 * r.botShare(), 100 * levels::DifficultyCurve::Target(level));
        const std::string file = std::filesystem::path(files[k]).filename().string();
        // Warnings and errors are printed even when quiet. Only errors make a level fail, and a
        // level with several is counted once.
        for (const auto& w : r.warnings)
            std::printf("  warning: %s: %s\n", file.c_str(), w.c_str());
        for (const auto& e : r.errors) std::printf("  error: %s: %s\n", file.c_str(), e.c_str());
        if (!r.errors.empty()) ++failed;
        // Levels 1 to 50 fall in band 0 and 51 to 100 in band 1; the clamp keeps levels past 200
        // inside the four-element arrays.
        const int band = std::min(3, (level - 1) / 50);
        shareSum[band] += r.botShare();
        ++bandCount[band];
        reports.push_back(r);
    }
    // The set's rules compare levels with each other, so this waits for all reports, those of
    // failed levels included.
    const std::vector<std::string> setErrors = levels::Checker::CheckSet(reports, kMinLayouts);
    for (const auto& e : setErrors) std::printf("  error: %s\n", e.c_str());
    if (!quiet) {
        std::printf("\nbot win share by level band:");
        // Bands without levels are skipped, which also keeps the division below from meeting a
        // zero count.
        for (int b = 0; b < 4; ++b)
            if (bandCount[b])
                std::printf("  %d-%d: %.1f%%", b * 50 + 1, b * 50 + 50,
                            100.0 * shareSum[b] / bandCount[b]);
        std::printf("\n");
    }
    std::printf("%zu levels checked, %d failed%s\n", files.size(), failed,
                setErrors.empty() ? "" : "; the set leaves its rules");
    // Broken set rules fail the run even if each level passed by itself.
    return failed || !setErrors.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Domino Puzzle level tool"};
    std::string assets = DOMINO_ASSETS_DIR;
    app.add_option("--assets", assets, "the assets folder");
    // Exactly one subcommand must be given, which is why main can end in Check without testing for
    // it.
    app.require_subcommand(1);
    int count = 200;
    int from = 1;
    int genBots = 100;
    auto* gen = app.add_subcommand(
        "generate", "write the shipped levels, their winning lines and difficulty figures");
    gen->add_option("--count", count, "how many levels");
    gen->add_option("--from", from, "keep the levels before this one as they are");
    gen->add_option("--bots", genBots, "bot plays for the difficulty figures");
    std::string sheetOut = ".";
    auto* sheet = app.add_subcommand("sheet", "draw a contact sheet PNG per fifty levels");
    sheet->add_option("--out", sheetOut, "the folder for the sheets");
    levels::CheckOptions options;
    bool quiet = false;
    auto* check = app.add_subcommand("check", "lint, re-check winning lines, report difficulty");
    check->add_flag("--write-lines", options.writeLines, "store found lines for stale ones");
    check->add_flag("--write-figures", options.writeFigures,
                    "store measured difficulty figures for stale ones");
    check->add_option("--bots", options.botPlays, "bot plays for levels without figures");
    check->add_flag("--quiet", quiet, "only problems and the total");
    // Returns from main on a bad command line or --help, before any asset is read.
    CLI11_PARSE(app, argc, argv);
    engine::Log::set_filterLogType(engine::LogType::Warning);
    levels::AssetRules rules(assets);
    // Every subcommand needs this to succeed, generate included, although generate writes the
    // level list anew.
    if (!rules.Load()) return 1;
    if (*gen) return Generate(rules, count, from, genBots);
    if (*sheet) return Sheets(rules, sheetOut);
    return Check(rules, options, quiet);
}
