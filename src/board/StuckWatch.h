// Watches the board in play for a position that can no longer be cleared. After every take,
// draw, undo or helper the board's position goes to the solver on a thread of its own, within
// a node budget; the verdict comes back on the main thread, and one about a position the board
// has left since is dropped. When no line can clear the board the in-game screen says so,
// gently and once for that position; it never ends the level. An unknown verdict (the budget
// ran out, or a draw nobody can foresee decides) says nothing. The settings switch turns it off.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "board/IBoardSolver.h"
#include "framework/_BaseBehaviour.h"
#include "platform/app/BusySignals.h"
#include "platform/app/LatestJobRunner.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Kavro {

class Domino;

class StuckWatch : public _BaseBehaviour {
public:
    // Frames from a move to its verdict while frames must be reproducible (a fifth of a
    // second); in a window played by hand the verdict is taken as soon as it is there.
    static constexpr int kVerdictFrames = 12;

    std::shared_ptr<IBoardSolver> solver;
    // Positions the search may visit for one verdict: about 0.15 s where it runs out on this
    // machine (bench/stuck_bench.cpp), so that a verdict comes within a fifth of a second.
    long nodeBudget = 150'000;

    void Awake() override;
    void LateUpdate() override;

    // The last verdict taken in, and how many were.
    StuckVerdict lastVerdict() const { return m_LastVerdict; }
    int verdicts() const { return m_Verdicts; }
    // Whether a verdict is still to come.
    bool Checking() const { return m_Runner.Pending(); }

private:
    // What a take, draw, undo or helper changes.
    struct Moves {
        const engine::GameObject* level = nullptr;
        const Domino* hand = nullptr;
        size_t board = 0, deck = 0, undo = 0;
        int draws = 0;
        bool operator==(const Moves&) const = default;
    };
    Moves Now() const;
    void Deliver(StuckVerdict verdict);
    void HideHint();

    // Declared first so that it goes last: the busy signal below reads it.
    engine::LatestJobRunner<StuckVerdict> m_Runner;
    engine::BusySignals::Scoped m_Busy;
    Moves m_Seen;
    engine::Ref<engine::GameObject> m_OpenedLevel;
    std::set<std::string> m_Told;  // stuck positions of this level already named
    std::string m_Position;        // the position the verdict to come is about
    int64_t m_PostedFrame = 0;
    StuckVerdict m_LastVerdict = StuckVerdict::Unknown;
    int m_Verdicts = 0;
};

}  // namespace Kavro
