// Reading the board in play, and the search from it.
#include "BoardSolver.h"

#include <algorithm>
#include <cmath>

#include "board/Domino.h"
#include "board/DominoGeometry.h"
#include "board/DominoSettings.h"
#include "board/DominoSquareData.h"
#include "board/GamePlayGroup.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "generation/SquareDataConfig.h"
#include "platform/core/GameObject.h"

namespace levels {

using Kavro::Domino;
using Kavro::DominoType;

namespace {

// Turns the board in play into the solver's terms and searches from there. OpenLevel comes first,
// while every tile is still on the board, and fixes the tile order, the covers and the rules in a
// shared level. Read then describes the present position against that order, and Snapshot packs it
// with the level into a job that Decide can run without looking at the board again. Faces are
// passed as positions in the theme's design list, with -1 for a missing or unknown one.
int DesignIndex(const Kavro::SquareDataConfig& theme, const Kavro::DominoSquareData* face) {
    if (!face) return -1;
    for (int i = 0; i < theme.count(); ++i)
        if (theme.listSquareData[static_cast<size_t>(i)].id == face->id) return i;
    return -1;
}

}  // namespace

// The old level is dropped before the checks, so an early return leaves no level and Read answers
// false until a later opening succeeds.
void BoardSolver::OpenLevel(const Kavro::GamePlayGroup& board) {
    m_Level.reset();
    m_Tiles.clear();
    m_LevelObject = board.levelObject();
    const Kavro::GameConfig* config = Kavro::Pool::Get<Kavro::GameConfig>();
    const Kavro::DominoSettings* settings = board.CurrentSettings();
    if (!config || !config->defaultTheme || !config->consencutiveRandomConfig || !settings ||
        !settings->dominosParent)
        return;
    const Kavro::SquareDataConfig& theme = *config->defaultTheme;
    Kavro::LevelData data;
    data.levelHandDataDominos = settings->levelHandDataDominos;
    data.numerStartHandDominos = settings->numerStartHandDominos;
    std::vector<engine::BoxCollider*> colliders;
    for (const auto& child : settings->dominosParent->children()) {
        Domino* d = child->GetComponent<Domino>();
        // A skipped child gets no index. The tile data, the colliders and m_Tiles grow together
        // below, which keeps one index meaning the same tile in the three lists.
        if (!d || !d->boxCollider) continue;
        Kavro::LevelTileData t;
        t.type = d->type;
        t.door = d->doorPieceObj.get() != nullptr;
        t.faceA = DesignIndex(theme, d->dataA);
        t.faceB = DesignIndex(theme, d->dataB);
        // Rounds to the nearest layer, so a height of 1.98 layers becomes 2 where cutting off
        // would give 1.
        t.layer = static_cast<int>(
            std::lround(d->transform()->localPosition().y / Kavro::DominoGeometry::kLayerHeight));
        data.tiles.push_back(t);
        colliders.push_back(d->boxCollider);
        m_Tiles.emplace_back(d);
    }
    // Needs a second pass because a partner may stand later in the list than the tile that names
    // it.
    for (size_t i = 0; i < m_Tiles.size(); ++i)
        if (const Domino* other = m_Tiles[i]->oppositeBread.get())
            for (size_t j = 0; j < m_Tiles.size(); ++j)
                if (m_Tiles[j].get() == other) data.tiles[i].bread = static_cast<int>(j);
    const SimRules rules =
        SimRules::For(board.level(), theme.count(), *config->consencutiveRandomConfig,
                      {config->horizontalTile, config->verticalTile, config->verticalRevertTile});
    // Jobs share ownership of this level, so opening another one replaces the pointer here without
    // freeing what a job still reads.
    m_Level = std::make_shared<const SimLevel>(SimLevel::FromColliders(data, rules, colliders));
}

// Refuses a board whose level object is not the one that was opened, as the stored indices would
// not fit it. On failure out is left unchanged.
bool BoardSolver::Read(const Kavro::GamePlayGroup& board, BoardSim::Position& out) const {
    const Kavro::GameConfig* config = Kavro::Pool::Get<Kavro::GameConfig>();
    const Domino* hand = board.titleHolding.get();
    if (!m_Level || m_LevelObject.get() != board.levelObject() || !hand || !config ||
        !config->defaultTheme)
        return false;
    out = {};
    out.taken.assign(m_Tiles.size(), 0);
    bool doorSeen = false;
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        const Domino* d = m_Tiles[i].get();
        // A tile counts as taken once its object is gone, it has been held, or it has left the
        // board's list.
        const bool onBoard = d && !d->wasHolding &&
                             std::find(board.listDomino.begin(), board.listDomino.end(), d) !=
                                 board.listDomino.end();
        out.taken[i] = onBoard ? 0 : 1;
        if (onBoard && !doorSeen && m_Level->data.tiles[i].door) {
            // Every door on the board shows the same side: each take flips them all.
            out.doorFlips = d->doorFace == Kavro::DominoDoorFace::TypeB ? 1 : 0;
            doorSeen = true;
        }
    }
    // Starts from a deck id and replaces it if the hand is one of the level's tiles. With draw
    // index 4 this gives -1004, well apart from the -5 that the next simulated draw would use.
    out.handId = -1000 - board.indexTileDeckBase;
    for (size_t i = 0; i < m_Tiles.size(); ++i)
        if (m_Tiles[i].get() == hand) out.handId = static_cast<int>(i);
    out.handType = hand->type == DominoType::Moves ? DominoType::Normal : hand->type;
    out.handA = DesignIndex(*config->defaultTheme, hand->dataA);
    out.handB = DesignIndex(*config->defaultTheme, hand->dataB);
    out.handEuler = hand->LogicalRotation();
    // This is the index at which the simulation reads its next authored draw.
    out.draws = board.indexTileDeckBase;
    out.deckLeft = static_cast<int>(board.deckDomino.size());
    out.misses = board.countDeckTileSame;
    return true;
}

// A line found settles the matter first. A search that neither found one nor proved the position
// stuck gives Unknown.
Kavro::StuckVerdict BoardSolver::VerdictOf(const SolveResult& r) {
    if (r.line) return Kavro::StuckVerdict::Clearable;
    return r.Stuck() ? Kavro::StuckVerdict::Stuck : Kavro::StuckVerdict::Unknown;
}

Kavro::StuckVerdict BoardSolver::Decide(const SimLevel& level, const BoardSim::Position& at,
                                        long nodeBudget) {
    return VerdictOf(Solver::SolveFrom(level, BoardSim::At(level, at), nodeBudget));
}

// Returns an empty job when the board cannot be read, so run has to be checked before it is
// called.
BoardSolver::Job BoardSolver::Snapshot(const Kavro::GamePlayGroup& board, long nodeBudget) {
    BoardSim::Position at;
    if (!Read(board, at)) return {};
    std::shared_ptr<const SimLevel> level = m_Level;
    Job job;
    // The key identifies the position, so two snapshots can be compared without searching.
    job.position = BoardSim::At(*level, at).Key();
    // Captures copies and the shared level, not this object or the board, so the job keeps
    // describing the moment of the snapshot. The captured pointer also keeps alive the level that
    // BoardSim refers to.
    job.run = [level, at, nodeBudget] { return Decide(*level, at, nodeBudget); };
    return job;
}

}  // namespace levels
