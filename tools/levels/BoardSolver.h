// The board's stuck check over the level tool's own rules and search: the board in play read
// into the solver's terms (its tiles in file order with the faces they show, who covers whom
// from the board's own colliders, the hand, the deck's place in its sequence and its misses),
// and a search from there that no helper and no unforeseeable draw takes part in.
#pragma once

#include <memory>
#include <vector>

#include "BoardSim.h"
#include "Solver.h"
#include "board/IBoardSolver.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}
namespace Kavro {
class Domino;
}

namespace levels {

class BoardSolver : public Kavro::IBoardSolver {
public:
    void OpenLevel(const Kavro::GamePlayGroup& board) override;
    Job Snapshot(const Kavro::GamePlayGroup& board, long nodeBudget) override;

    // The position of the board in play in the solver's terms; false before a level opened
    // or once its tiles went.
    bool Read(const Kavro::GamePlayGroup& board, BoardSim::Position& out) const;
    const SimLevel* level() const { return m_Level.get(); }

    // What a search's result says about the position it started from.
    static Kavro::StuckVerdict VerdictOf(const SolveResult& result);
    // What a search from a position says about it.
    static Kavro::StuckVerdict Decide(const SimLevel& level, const BoardSim::Position& at,
                                      long nodeBudget);

private:
    std::shared_ptr<const SimLevel> m_Level;
    std::vector<engine::Ref<Kavro::Domino>> m_Tiles;  // the level's tiles, in file order
    engine::Ref<engine::GameObject> m_LevelObject;
};

}  // namespace levels
