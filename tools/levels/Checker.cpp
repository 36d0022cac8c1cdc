// Lints, line replay or search, and the bot's win share.
#include "Checker.h"

#include <cstdio>
#include <set>

#include "DifficultyCurve.h"
#include "Layouts.h"
#include "Solver.h"
#include "board/LevelFile.h"
#include "platform/app/Random.h"

namespace levels {

using Kavro::DominoType;

// Judges level files and gathers the complaints as text instead of stopping at the first. Check
// loads a level, lints its data, replays the stored winning line or searches for a new one, and
// measures how often a random bot wins; with the matching options it writes the new line or
// figures back. Lint looks at the data without playing, while BotPlay and ForcedDraws run the
// board simulation. CheckSet then compares the finished reports with each other. Repeatable
// figures depend on BotPlay seeding the shared random generator before it starts.
std::vector<std::string> Checker::Lint(const SimLevel& level) {
    std::vector<std::string> errors;
    const auto& tiles = level.data.tiles;
    const int n = level.size();
    const int themeCount = level.rules.themeCount;
    auto tileName = [](int i) { return "tile " + std::to_string(i); };
    if (n == 0) errors.push_back("the level has no tiles");
    for (int i = 0; i < n; ++i) {
        const Kavro::LevelTileData& t = tiles[i];
        if (!InFrame(t)) {
            float rx, rz;
            FootprintReach(t, rx, rz);
            char buf[160];
            std::snprintf(buf, sizeof buf,
                          ": reaches %.1f across and %.1f down from the centre, outside the "
                          "board's frame of %.0f by %.0f",
                          rx, rz, kFrameHalfX, kFrameHalfZ);
            errors.push_back(tileName(i) + buf);
        }
        // With a theme of 10 designs, 0 to 9 pass while -1 and 10 are reported. The two faces are
        // judged separately, so one tile can add two errors.
        for (int f : {t.faceA, t.faceB})
            if (f < 0 || f >= themeCount)
                errors.push_back(
                    tileName(i) + ": face " + std::to_string(f) +
                    " is not a design of the theme (faces left to chance cannot be proven)");
        // The simulation needs the type and the leaf to agree: DoorFaceNow asks for both, while
        // Take looks at the leaf alone.
        if ((t.type == DominoType::DoorFlip) != t.door)
            errors.push_back(tileName(i) + (t.door ? ": a door leaf on a tile that is no door"
                                                   : ": a door tile without its leaf"));
        if (t.type == DominoType::Gold)
            errors.push_back(tileName(i) +
                             ": a gold tile on the board can only be taken with a helper");
        // The index is checked before it is used to read the partner, so the order of these tests
        // matters. If tile 3 names tile 8, tile 8 must be bread, name 3 and lie on the same layer.
        if (t.type == DominoType::Bread) {
            const int p = t.bread;
            if (p < 0 || p >= n || p == i)
                errors.push_back(tileName(i) + ": bread half without a partner");
            else if (tiles[p].type != DominoType::Bread || tiles[p].bread != i)
                errors.push_back(tileName(i) + ": bread partner " + std::to_string(p) +
                                 " does not name it back");
            else if (tiles[p].layer != t.layer)
                errors.push_back(tileName(i) + ": bread halves lie on different layers");
        } else if (t.bread >= 0) {
            errors.push_back(tileName(i) + ": names a bread partner but is no bread tile");
        }
    }
    for (const auto& [a, b] : level.sameHeightOverlaps)
        errors.push_back(tileName(a) + " and " + tileName(b) + " lie inside each other");
    // Take every free tile, faces aside, until nothing changes: what stays can never be free.
    std::vector<uint8_t> gone(n, 0);
    // A tile removed early in a pass already counts as gone for later ones. If tile 0 lies under 1
    // and 1 under 2, the passes remove 2, then 1, then 0, and a fourth finds no change and ends
    // the loop. Two tiles that cover each other stay for good.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < n; ++i) {
            if (gone[i]) continue;
            bool free = true;
            for (int j : level.coveredBy[i]) free = free && gone[j];
            if (free) gone[i] = changed = true;
        }
    }
    for (int i = 0; i < n; ++i)
        if (!gone[i]) errors.push_back(tileName(i) + ": hidden and can never be free");
    const auto& seq = level.data.levelHandDataDominos;
    const int deck = level.data.numerStartHandDominos;
    if (deck < 1) errors.push_back("the deck is empty: the level starts without a hand tile");
    if (static_cast<int>(seq.size()) < deck)
        errors.push_back("the deck has " + std::to_string(deck) + " tiles but only " +
                         std::to_string(seq.size()) + " authored draws");
    // Stops at the shorter of deck and sequence: a deck of 12 with 15 entries checks 0 to 11, and
    // a short sequence is not read past its end.
    for (int k = 0; k < std::min<int>(deck, static_cast<int>(seq.size())); ++k)
        for (int f : {seq[k].dataA, seq[k].dataB})
            if (f < 0 || f >= themeCount)
                errors.push_back("draw " + std::to_string(k) + ": face " + std::to_string(f) +
                                 " is left to chance");
    if (level.rules.maxMisses < 1)
        errors.push_back("the miss allowance is 0 here: every draw is steered");
    return errors;
}

// Takes a random fitting tile whenever there is one and draws only when nothing fits. The play is
// lost when the deck is empty too. Each turn removes a tile or a deck card, so the loop ends.
// Seeding resets the generator shared with Draw, so the same level and seed give the same play.
bool Checker::BotPlay(const SimLevel& level, unsigned seed) {
    engine::Random::InitState(seed);
    BoardSim sim(level);
    sim.Start();
    while (!sim.Won()) {
        const std::vector<int> takes = sim.Takeable();
        if (!takes.empty()) {
            sim.Take(takes[engine::Random::Range(0, static_cast<int>(takes.size()))]);
        } else if (sim.deckLeft() > 0) {
            sim.Draw();
        } else {
            return false;
        }
    }
    return true;
}

// Three plays use seeds 1, 2 and 3, so a repeated measurement gives the same wins. Check relies on
// this when it compares with the stored figures.
Kavro::LevelDifficulty Checker::Measure(const SimLevel& level, int plays) {
    Kavro::LevelDifficulty d;
    d.botPlays = plays;
    for (int k = 0; k < plays; ++k) d.botWins += BotPlay(level, 1u + static_cast<unsigned>(k));
    return d;
}

// Expects the reports in level order, because neighbours are compared and the curve check receives
// the shares in that order.
std::vector<std::string> Checker::CheckSet(const std::vector<LevelReport>& reports,
                                           int minLayouts) {
    std::vector<std::string> errors;
    std::set<std::string> layouts;
    std::vector<double> shares;
    for (size_t k = 0; k < reports.size(); ++k) {
        const LevelReport& r = reports[k];
        layouts.insert(r.shape);
        if (k > 0 && r.shape == reports[k - 1].shape)
            errors.push_back("level " + std::to_string(r.level) + ": the same layout (" + r.shape +
                             ") as the level before it");
        // A report without plays gets -1, which keeps its place in the list and avoids asking for
        // a share of zero plays.
        shares.push_back(r.botPlays > 0 ? r.botShare() : -1.0);
    }
    if (static_cast<int>(layouts.size()) < minLayouts)
        errors.push_back("the set has " + std::to_string(layouts.size()) + " layouts; " +
                         std::to_string(minLayouts) + " are wanted");
    for (auto& e : DifficultyCurve::Check(shares)) errors.push_back(std::move(e));
    return errors;
}

// Counts the draws of the line made when no free tile fitted the hand. The line must already be
// known to be valid, since Take does not check its moves. The opening draw made by Start is not
// counted.
int Checker::ForcedDraws(const SimLevel& level, const WinningLine& line) {
    BoardSim sim(level);
    sim.Start();
    int forced = 0;
    for (const LineStep& s : line.steps) {
        if (s.IsDraw()) {
            // Has to be asked before the draw, which puts another tile in the hand.
            if (!sim.AnyTake()) ++forced;
            sim.Draw();
        } else {
            sim.Take(s.tile);
        }
    }
    return forced;
}

// Ends early only when the level cannot be loaded. Lint errors do not stop the line and the bot
// from being checked, so one run reports as much as it can.
LevelReport Checker::Check(const std::string& path, const SimRules& rules,
                           const CheckOptions& options) {
    LevelReport r;
    r.path = path;
    r.level = rules.level;
    Kavro::LevelFile::Problems problems;
    const auto data = Kavro::LevelFile::LoadLevel(path, problems);
    for (const auto& p : problems) r.errors.push_back(p);
    if (!data) return r;
    const SimLevel level = SimLevel::Make(*data, rules);
    r.shape = data->shape;
    r.tiles = level.size();
    // Counts the distinct layers in use, not the highest one: tiles on layers 0, 0 and 2 give 2.
    std::set<int> layers;
    for (const auto& t : data->tiles) layers.insert(t.layer);
    r.layers = static_cast<int>(layers.size());
    for (const auto& e : Lint(level)) r.errors.push_back(e);

    const std::string linePath = Kavro::LevelFile::LinePathFor(path);
    Kavro::LevelFile::Problems lineProblems;
    std::optional<WinningLine> line = Kavro::LevelFile::LoadLine(linePath, lineProblems);
    // From here an empty text means that a valid line is at hand. Reading the first problem
    // requires LoadLine to have listed one whenever it returns no line.
    std::string why = line ? ReplayLine(level, *line) : lineProblems.front();
    // The search runs only when the stored line is missing or fails its replay.
    if (!why.empty()) {
        const SolveResult found = Solver::Solve(level);
        // The reason goes into the warning before it is cleared. Clearing it lets the block below
        // take its figures from the new line; without permission to write, the reason stays and
        // those figures are not filled in.
        if (found.line && options.writeLines) {
            Kavro::LevelFile::SaveLine(linePath, *found.line);
            r.warnings.push_back("stored a new winning line (" + why + ")");
            line = found.line;
            why.clear();
        } else if (found.line) {
            r.errors.push_back("the stored winning line is not valid (" + why +
                               "); a valid one exists: run the check with --write-lines");
        } else {
            r.errors.push_back("no winning line without helpers (" + why + "); search " +
                               (found.gaveUp ? "gave up after " : "was complete after ") +
                               std::to_string(found.nodes) + " positions");
        }
    }
    if (why.empty() && line) {
        r.lineLength = static_cast<int>(line->steps.size());
        for (const auto& s : line->steps) r.lineDraws += s.IsDraw();
        r.forcedDraws = ForcedDraws(level, *line);
        // The extra one is the opening draw, which the line does not list: a line with 11 draws
        // needs a deck of 12.
        if (r.lineDraws + 1 > data->numerStartHandDominos)
            r.errors.push_back("the deck is shorter than the winning line");
    }
    // The stored figures are measured again with their own number of plays, so that they
    // cannot drift from the level they describe.
    const Kavro::LevelDifficulty stored = data->difficulty;
    // A file whose figures come from 200 plays is measured with 200 again, whatever the options
    // say; their number serves only files without figures.
    const Kavro::LevelDifficulty measured =
        Measure(level, stored.botPlays > 0 ? stored.botPlays : options.botPlays);
    r.botWins = measured.botWins;
    r.botPlays = measured.botPlays;
    // An exact comparison works because the seeds are fixed, so a difference points to a changed
    // level or changed rules and not to chance.
    if (!(measured == stored)) {
        const std::string what = stored.botPlays > 0
                                     ? "the stored difficulty figures are stale (" +
                                           std::to_string(stored.botWins) + " bot wins in " +
                                           std::to_string(stored.botPlays) + " plays; measured " +
                                           std::to_string(measured.botWins) + ")"
                                     : std::string("the level carries no difficulty figures");
        if (options.writeFigures) {
            // Starts from a copy of the loaded data, so only the difficulty differs in what is
            // written back to the same path.
            LevelData updated = *data;
            updated.difficulty = measured;
            Kavro::LevelFile::SaveLevel(path, updated);
            r.warnings.push_back(what + "; stored the measured ones");
        } else {
            r.errors.push_back(what + ": run the check with --write-figures");
        }
    }
    return r;
}

}  // namespace levels
