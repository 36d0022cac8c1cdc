// Depth-first search with a memory of dead states; takes that free the most tiles first.
#include "Solver.h"

#include <algorithm>
#include <unordered_set>

namespace levels {

namespace {

// State of a single search, shared by the whole recursion. The node count, dead states and path
// carry over between calls to Run, so each solve needs a fresh one.
struct Search {
    const SimLevel& level;
    long budget;
    long nodes = 0;
    bool unknownDraw = false;
    std::unordered_set<std::string> dead;
    std::vector<LineStep> path;
    // How many tiles each tile covers: taking a tile that covers many opens the board.
    std::vector<int> covers;

    // On true, `path` holds the winning steps; on false it is back as it was on entry.
    bool Run(const BoardSim& sim) {
        if (sim.Won()) return true;
        if (++nodes > budget) return false;
        const std::string key = sim.Key();
        if (dead.count(key)) return false;
        std::vector<int> takes = sim.Takeable();
        // The stable sort keeps Takeable's order for ties.
        std::stable_sort(takes.begin(), takes.end(), [&](int a, int b) {
            if (covers[a] != covers[b]) return covers[a] > covers[b];
            return level.data.tiles[a].layer > level.data.tiles[b].layer;
        });
        for (int t : takes) {
            // Works on a copy so that `sim` is unchanged for the next choice.
            BoardSim next = sim;
            next.Take(t);
            path.push_back({t});
            if (Run(next)) return true;
            path.pop_back();
            if (nodes > budget) return false;
        }
        if (sim.DrawIsAuthored()) {
            BoardSim next = sim;
            next.Draw();
            path.push_back({LineStep::kDraw});
            if (Run(next)) return true;
            path.pop_back();
        } else if (sim.deckLeft() > 0) {
            // This branch can't be followed, so a failed search is no proof that the level can't
            // be won.
            unknownDraw = true;
        }
        // A state cut short by the budget was not fully searched and must not be remembered as
        // dead.
        if (nodes <= budget) dead.insert(key);
        return false;
    }
};

}  // namespace

SolveResult Solver::Solve(const SimLevel& level, long nodeBudget) {
    BoardSim sim(level);
    sim.Start();
    return SolveFrom(level, sim, nodeBudget);
}

SolveResult Solver::SolveFrom(const SimLevel& level, const BoardSim& from, long nodeBudget) {
    // Positional values: they must follow the order of Search's fields.
    Search s{level, nodeBudget, 0, false, {}, {}, {}};
    s.covers.assign(level.size(), 0);
    for (int i = 0; i < level.size(); ++i)
        for (int j : level.coveredBy[i]) ++s.covers[j];
    SolveResult r;
    // A board already won gives a line with no steps and zero nodes.
    if (s.Run(from)) r.line = WinningLine{WinningLine::kVersion, s.path};
    r.nodes = s.nodes;
    // The count passes the budget only when the search was cut short; ending exactly on it is a
    // full search.
    r.gaveUp = !r.line && s.nodes > nodeBudget;
    r.unknownDraw = s.unknownDraw;
    return r;
}

// Returns an empty string when the line wins, otherwise the first problem. Messages count steps
// from 1 but name tiles by their index from 0.
std::string ReplayLine(const SimLevel& level, const WinningLine& line) {
    BoardSim sim(level);
    sim.Start();
    for (size_t k = 0; k < line.steps.size(); ++k) {
        const LineStep& step = line.steps[k];
        const std::string at = "step " + std::to_string(k + 1) + ": ";
        if (sim.Won()) return at + "the board is already empty";
        if (step.IsDraw()) {
            if (sim.deckLeft() <= 0) return at + "draw from an empty deck";
            if (!sim.DrawIsAuthored()) return at + "draw would not follow the authored faces";
            sim.Draw();
            continue;
        }
        const int t = step.tile;
        // The range check comes first because the calls below take t as a tile index.
        if (t < 0 || t >= level.size()) return at + "no tile " + std::to_string(t);
        if (sim.IsTaken(t)) return at + "tile " + std::to_string(t) + " was already taken";
        if (!sim.IsFree(t)) return at + "tile " + std::to_string(t) + " is covered";
        if (!sim.Matches(t)) return at + "tile " + std::to_string(t) + " does not match the hand";
        sim.Take(t);
    }
    if (!sim.Won())
        return "the line ends with " + std::to_string(level.size() - sim.takenCount()) +
               " tiles left on the board";
    return "";
}

}  // namespace levels
