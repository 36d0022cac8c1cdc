// Posting positions to the solver's thread and taking its verdicts in.
#include "board/StuckWatch.h"

#include "board/GamePlayGroup.h"
#include "board/UndoGroup.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "ui/ScreenInGame.h"
#include "ui/StuckHint.h"
#include "ui/UISettings.h"

namespace Kavro {

// Each frame LateUpdate compares a small summary of the board with the one from the frame before.
// A difference means a move: the hint is hidden, the running search dropped, and a snapshot of the
// new position posted to the runner. Deliver later takes the verdict in and shows the hint for a
// stuck position.
void StuckWatch::Awake() {
    m_Busy = engine::BusySignals::Scoped("stuck check", [this] { return m_Runner.Pending(); });
}

// The undo depth counts too, so a take and its undo each give a new summary. Without a board the
// default summary comes back.
StuckWatch::Moves StuckWatch::Now() const {
    Moves m;
    const GamePlayGroup* board = GamePlay();
    if (!board) return m;
    m.level = board->levelObject();
    m.hand = board->titleHolding.get();
    m.board = board->listDomino.size();
    m.deck = board->deckDomino.size();
    m.draws = board->indexTileDeckBase;
    if (const UndoGroup* undo = UndoGroups()) m.undo = undo->listDataUndo.size();
    return m;
}

void StuckWatch::HideHint() {
    if (auto* screen = Pool::Get<ScreenInGame>())
        if (StuckHint* hint = screen->stuckHint.get()) hint->Hide();
}

void StuckWatch::LateUpdate() {
    GamePlayGroup* board = GamePlay();
    if (!board || !solver) return;
    const bool on = UISettings::StuckHintOn();
    const bool playing = board->state() == BoardState::Playing && board->levelInit;
    if (playing && m_OpenedLevel.get() != board->levelObject()) {
        // A level (or a restart) has opened: every tile is on the board, in place.
        m_OpenedLevel = board->levelObject();
        m_Told.clear();
        m_Runner.Drop();
        solver->OpenLevel(*board);
        // Taking the summary here keeps the opening itself from counting as a move, so the first
        // search waits for the first change.
        m_Seen = Now();
    }
    const Moves now = Now();
    if (!(now == m_Seen)) {
        // Updated even while the switch is off, so turning it on checks nothing until the next
        // move.
        m_Seen = now;
        HideHint();
        m_Runner.Drop();
        if (on && playing && !board->listDomino.empty()) {
            IBoardSolver::Job job = solver->Snapshot(*board, nodeBudget);
            if (job.run) {
                // Set only together with a post and after the older job is dropped, so it names
                // the position of the pending verdict.
                m_Position = job.position;
                m_PostedFrame = engine::Time::frameCount();
                m_Runner.Post(std::move(job.run));
            }
        }
    }
    if (!on || !playing) {
        m_Runner.Drop();
        if (!on) HideHint();
        return;
    }
    const bool reproducible = engine::Time::framesReproducible();
    // A job posted at frame 100 is not taken before frame 112, however early the solver finishes.
    if (reproducible && engine::Time::frameCount() < m_PostedFrame + kVerdictFrames) return;
    if (const std::optional<StuckVerdict> verdict = m_Runner.Take(reproducible)) Deliver(*verdict);
}

void StuckWatch::Deliver(StuckVerdict verdict) {
    m_LastVerdict = verdict;
    ++m_Verdicts;
    // The position is inserted only for a stuck verdict; a failed insert means it was already
    // named in this level.
    if (verdict != StuckVerdict::Stuck || !m_Told.insert(m_Position).second) return;
    if (auto* screen = Pool::Get<ScreenInGame>())
        if (StuckHint* hint = screen->stuckHint.get()) hint->ShowFor(*screen);
}

}  // namespace Kavro
