// Finds a winning line: a depth-first search over board states that uses no helper and no
// deck draw whose faces the level does not author (a steered or random draw proves nothing).
#pragma once

#include <optional>

#include "BoardSim.h"

namespace levels {

struct SolveResult {
    std::optional<WinningLine> line;
    long nodes = 0;
    bool gaveUp = false;  // the node budget ran out before the search was complete
    // Some line reached a draw whose faces the level does not author while tiles were left in
    // the deck: the search proves nothing about what that draw could open.
    bool unknownDraw = false;
    // No line clears the board whatever is done: the search was complete and saw no draw it
    // could not foresee.
    bool Stuck() const { return !line && !gaveUp && !unknownDraw; }
};

class Solver {
public:
    static SolveResult Solve(const SimLevel& level, long nodeBudget = 3'000'000);
    // The same from a game in progress.
    static SolveResult SolveFrom(const SimLevel& level, const BoardSim& from,
                                 long nodeBudget = 3'000'000);
};

// Replays a stored line with the rules. Empty on success, else why it fails.
std::string ReplayLine(const SimLevel& level, const WinningLine& line);

}  // namespace levels
