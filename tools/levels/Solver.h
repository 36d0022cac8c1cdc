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
};

class Solver {
public:
    static SolveResult Solve(const SimLevel& level, long nodeBudget = 3'000'000);
};

// Replays a stored line with the rules. Empty on success, else why it fails.
std::string ReplayLine(const SimLevel& level, const WinningLine& line);

}  // namespace levels
