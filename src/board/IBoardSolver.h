// The search that decides whether the board in play can still be cleared with the deck that is
// left and without helpers. The board knows only this; the scene binds the level tool's own
// rules and search to it.
#pragma once

#include <functional>
#include <string>

namespace Kavro {

class GamePlayGroup;

enum class StuckVerdict {
    Clearable,  // a line clears the board from here
    Stuck,      // no line does, whatever is taken or drawn
    Unknown,    // the search ran out of budget, or a draw it cannot foresee decides
};

class IBoardSolver {
public:
    // One decision to make: `run` reads only its own copies, so that any thread may call it;
    // `position` names the position, equal for equal positions of one level.
    struct Job {
        std::function<StuckVerdict()> run;
        std::string position;
    };

    virtual ~IBoardSolver() = default;
    // On the main thread as a level opens, every tile on the board: reads what holds for the
    // whole level (which tile covers which).
    virtual void OpenLevel(const GamePlayGroup& board) = 0;
    // On the main thread after a move: the decision for the board as it stands, searching at
    // most `nodeBudget` positions; no `run` when the board cannot be read (no level opened).
    virtual Job Snapshot(const GamePlayGroup& board, long nodeBudget) = 0;
};

}  // namespace Kavro
