// The board's flow on indices.
#include "BoardSim.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "board/DominoPlacement.h"
#include "generation/DeckDraw.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace levels {

using Kavro::DominoType;

// Plays a level on tile indices, with the covers worked out once from real colliders. The settings
// and the level data go into a SimLevel, which records who covers whom in both directions; a
// BoardSim keeps a reference to it, so the level must outlive the game. Play begins with Start, or
// with At for a game in progress, and goes on through Take and Draw, which both put the new tile
// in the hand through Hold. The taken flags, the cover counts and the sorted list of free tiles
// must change together, since matching, steering and the key build on them.
SimRules SimRules::For(int level, int themeCount, const Kavro::ConsencutiveRandomConfig& misses,
                       const Kavro::TileOrientations& orientations) {
    SimRules r;
    r.level = level;
    r.themeCount = themeCount;
    r.maxMisses = misses.GetMaxRandomValue(level, r.canSame);
    r.orientations = orientations;
    return r;
}

// Colliders are placed in tile order, so a collider's position in the list is its tile's index.
// The scene is local to this call, which works because the result keeps indices and no collider
// pointers.
SimLevel SimLevel::Make(const LevelData& data, const SimRules& rules) {
    engine::Scene scene;
    engine::GameObject* root = scene.CreateGameObject("Level");
    std::vector<engine::BoxCollider*> colliders;
    for (size_t i = 0; i < data.tiles.size(); ++i) {
        engine::GameObject* go =
            scene.CreateGameObject("Tile" + std::to_string(i), root->transform());
        colliders.push_back(Kavro::DominoPlacement::Place(*go, data.tiles[i]));
    }
    return FromColliders(data, rules, colliders);
}

// Needs one collider per tile in the order of data.tiles. Covers are stored twice: if coveredBy[3]
// is {5, 7}, then covers[5] and covers[7] both hold 3. The first gives BoardSim its starting
// counts, the second tells Take which counts to lower.
SimLevel SimLevel::FromColliders(const LevelData& data, const SimRules& rules,
                                 const std::vector<engine::BoxCollider*>& colliders) {
    SimLevel s;
    s.rules = rules;
    s.data = data;
    const int mask = engine::LayerMask::GetMask({Kavro::DominoPlacement::kTileLayer});
    std::vector<engine::BoxCollider*> scratch, covering;
    s.coveredBy.resize(colliders.size());
    engine::Physics::BatchScope batch;
    for (size_t i = 0; i < colliders.size(); ++i) {
        // The pointers found are turned back into indices through the list. A covering collider
        // that is not in the list has no tile index and is dropped.
        Kavro::CoveringColliders(*colliders[i], mask, scratch, covering);
        for (engine::BoxCollider* c : covering)
            for (size_t j = 0; j < colliders.size(); ++j)
                if (colliders[j] == c) s.coveredBy[i].push_back(static_cast<int>(j));
        // Tiles that share volume without either covering the other lie inside each other.
        const engine::OrientedBox box = colliders[i]->WorldBox();
        engine::Physics::OverlapBox(scratch, box.center, box.halfExtents,
                                    colliders[i]->transform()->rotation(), mask);
        // Starting j after i keeps a tile from pairing with itself and records a pair with the
        // smaller index first. Tops less than 0.001 apart count as one height: 1.0000 and 1.0004
        // are reported, 1.00 and 1.01 are not.
        for (engine::BoxCollider* c : scratch)
            for (size_t j = i + 1; j < colliders.size(); ++j)
                if (colliders[j] == c &&
                    std::fabs(c->bounds().max().y - colliders[i]->bounds().max().y) < 1e-3f)
                    s.sameHeightOverlaps.push_back({static_cast<int>(i), static_cast<int>(j)});
    }
    s.covers.resize(colliders.size());
    // Inverts the very same entries, so a tile's count of covers reaches zero just when the last
    // tile listed over it has gone.
    for (size_t i = 0; i < colliders.size(); ++i)
        for (int j : s.coveredBy[i]) s.covers[j].push_back(static_cast<int>(i));
    return s;
}

// Free tiles are added in index order, and the list must stay sorted because Take searches it by
// halves. The hand is empty until the first draw, and an empty hand matches whatever tile is asked
// about.
BoardSim::BoardSim(const SimLevel& level)
    : m_Level(level),
      m_Taken(level.size(), 0),
      m_CoversLeft(level.size(), 0),
      m_DeckLeft(level.data.numerStartHandDominos) {
    for (int i = 0; i < level.size(); ++i) {
        m_CoversLeft[i] = static_cast<uint16_t>(level.coveredBy[i].size());
        if (m_CoversLeft[i] == 0) m_Free.push_back(i);
    }
}

void BoardSim::Start() {
    Draw();
}

// Replays no moves: the counts are rebuilt from the taken flags, and tiles beyond the end of a
// shorter flag list stay on the board. The hand is set directly, because Hold would turn it
// relative to a previous hand. Calling Start afterwards would use up another deck tile.
BoardSim BoardSim::At(const SimLevel& level, const Position& at) {
    BoardSim sim(level);
    for (int i = 0; i < level.size() && i < static_cast<int>(at.taken.size()); ++i)
        if (at.taken[i]) {
            sim.m_Taken[i] = 1;
            ++sim.m_TakenCount;
            for (int j : level.covers[i]) --sim.m_CoversLeft[j];
        }
    // The constructor filled this list for a full board. It can be rebuilt only now, when the
    // counts have been lowered for the whole set of taken tiles.
    sim.m_Free.clear();
    for (int i = 0; i < level.size(); ++i)
        if (!sim.m_Taken[i] && sim.m_CoversLeft[i] == 0) sim.m_Free.push_back(i);
    sim.m_DoorFlips = at.doorFlips;
    sim.m_Draws = at.draws;
    sim.m_DeckLeft = at.deckLeft;
    sim.m_Misses = at.misses;
    sim.m_Hand = {at.handId,    at.handType,
                  at.handA,     at.handB,
                  at.handEuler, Kavro::MatchPose(at.handEuler, level.rules.orientations)};
    return sim;
}

// Looks at covers alone and says nothing about whether the tile is still on the board, which is
// why CanTake asks IsTaken first.
bool BoardSim::IsFree(int i) const {
    return m_CoversLeft[i] == 0;
}

// The doors share one flip counter, so its parity decides: after 0 or 2 takes a door shows TypeA,
// after 3 it shows TypeB. Draws leave the counter alone. Tiles without a door leaf get TypeA.
Kavro::DominoDoorFace BoardSim::DoorFaceNow(int i) const {
    const LevelTileData& t = m_Level.data.tiles[i];
    if (t.type != DominoType::DoorFlip || !t.door) return Kavro::DominoDoorFace::TypeA;
    return m_DoorFlips % 2 == 0 ? Kavro::DominoDoorFace::TypeA : Kavro::DominoDoorFace::TypeB;
}

// Tests faces only; whether the tile is free or taken is up to the caller. A negative design index
// becomes a null pointer, which stands for a missing face. The pointers refer to m_Hand and the
// level data, so neither may change before the result is out.
bool BoardSim::HandMatches(int i, bool forceHorizontal) const {
    if (m_Hand.id == kNoHand) return true;
    const LevelTileData& t = m_Level.data.tiles[i];
    const int* ta = t.faceA >= 0 ? &t.faceA : nullptr;
    const int* tb = t.faceB >= 0 ? &t.faceB : nullptr;
    const int* ha = m_Hand.a >= 0 ? &m_Hand.a : nullptr;
    const int* hb = m_Hand.b >= 0 ? &m_Hand.b : nullptr;
    const auto open = Kavro::OpenFaces<int>(m_Hand.type, m_Hand.pose, forceHorizontal, ha, hb);
    const DominoType type = t.type == DominoType::Moves ? DominoType::Normal : t.type;
    return Kavro::Matches<int>(m_Hand.type, open,
                               Kavro::ExposedFaces<int>(type, DoorFaceNow(i), ta, tb));
}

bool BoardSim::Matches(int i) const {
    return HandMatches(i, false);
}

// An empty result can mean that there is no hand at all, in which case HandMatches accepts every
// tile, so it must not be read as "nothing fits".
std::vector<int> BoardSim::OpenFaces() const {
    std::vector<int> out;
    if (m_Hand.id == kNoHand) return out;
    const int* ha = m_Hand.a >= 0 ? &m_Hand.a : nullptr;
    const int* hb = m_Hand.b >= 0 ? &m_Hand.b : nullptr;
    const auto open = Kavro::OpenFaces<int>(m_Hand.type, m_Hand.pose, false, ha, hb);
    for (int k = 0; k < open.count; ++k) out.push_back(*open.ids[k]);
    return out;
}

bool BoardSim::AnyTake() const {
    for (int i : m_Free)
        if (Matches(i)) return true;
    return false;
}

// The result follows the index order of the free list, so a seeded choice from it picks the same
// tile again on a repeated run.
std::vector<int> BoardSim::Takeable() const {
    std::vector<int> out;
    for (int i : m_Free)
        if (Matches(i)) out.push_back(i);
    return out;
}

// The new pose depends on the old hand, so m_Hand must stay untouched until the last statement.
// The view h points into it, and PoseEuler also receives its old angles.
void BoardSim::Hold(int id, DominoType type, int a, int b, bool forceHorizontal) {
    const int* na = a >= 0 ? &a : nullptr;
    const int* nb = b >= 0 ? &b : nullptr;
    Kavro::HoldingPose pose;
    if (m_Hand.id == kNoHand) {
        pose = Kavro::RotationForHolding<int>(forceHorizontal, na, nb, nullptr);
    } else {
        Kavro::HandView<int> h;
        h.type = m_Hand.type;
        h.a = m_Hand.a >= 0 ? &m_Hand.a : nullptr;
        h.b = m_Hand.b >= 0 ? &m_Hand.b : nullptr;
        h.logical = m_Hand.pose;
        // A settled hand: its current angles are its logical ones.
        h.currentIsHorizontal = m_Hand.euler == m_Level.rules.orientations.horizontalTile;
        pose = Kavro::RotationForHolding<int>(forceHorizontal, na, nb, &h);
    }
    const engine::Vector3 euler = Kavro::PoseEuler(pose, m_Level.rules.orientations, m_Hand.euler);
    m_Hand = {id, type, a, b, euler, Kavro::MatchPose(euler, m_Level.rules.orientations)};
}

// Does not check the move, so the caller must know that the tile can be taken; a second call for
// one tile would lower the counts twice.
void BoardSim::Take(int i) {
    const LevelTileData& t = m_Level.data.tiles[i];
    m_Taken[i] = 1;
    ++m_TakenCount;
    if (const auto it = std::lower_bound(m_Free.begin(), m_Free.end(), i);
        it != m_Free.end() && *it == i)
        m_Free.erase(it);
    // A tile under two others goes from 2 to 1 and stays hidden, then from 1 to 0 and joins the
    // free list at its sorted place.
    for (int j : m_Level.covers[i])
        if (--m_CoversLeft[j] == 0)
            m_Free.insert(std::lower_bound(m_Free.begin(), m_Free.end(), j), j);
    DominoType type = t.type == DominoType::Moves ? DominoType::Normal : t.type;
    if (t.door) type = DominoType::Normal;  // the leaf comes off in the hand
    Hold(i, type, t.faceA, t.faceB, false);
    ++m_DoorFlips;  // every take flips every door still on the board
}

// Gives -1 when the sequence has no entry at the draw index or the entry is outside the theme.
// With a theme of 10 designs, 9 is returned as it is and 10 becomes -1.
int BoardSim::AuthoredFace(bool typeA) const {
    const auto& seq = m_Level.data.levelHandDataDominos;
    if (m_Draws < 0 || m_Draws >= static_cast<int>(seq.size())) return -1;
    const int v = typeA ? seq[m_Draws].dataA : seq[m_Draws].dataB;
    return v >= 0 && v < m_Level.rules.themeCount ? v : -1;
}

// Both faces must be present, since Draw fills a single missing one from the random generator.
bool BoardSim::DrawIsAuthored() const {
    if (m_DeckLeft <= 0) return false;
    if (!Kavro::DeckDraw::UsesAuthoredFaces(m_Misses, m_Level.rules.maxMisses, m_Free.empty()))
        return false;
    return AuthoredFace(true) >= 0 && AuthoredFace(false) >= 0;
}

// With an empty deck the draw index still moves on, while the hand and the miss count stay as they
// were.
void BoardSim::Draw() {
    if (m_DeckLeft <= 0) {
        ++m_Draws;
        return;
    }
    // Collects the distinct faces of the free tiles for steering: tiles with faces (2, 5) and (5,
    // -1) give {2, 5}.
    std::vector<int> faces;
    for (int i : m_Free) {
        const LevelTileData& t = m_Level.data.tiles[i];
        for (int f : {t.faceA, t.faceB})
            if (f >= 0 && std::find(faces.begin(), faces.end(), f) == faces.end())
                faces.push_back(f);
    }
    int a, b;
    if (Kavro::DeckDraw::UsesAuthoredFaces(m_Misses, m_Level.rules.maxMisses, faces.empty())) {
        // A random number is used up only for a missing face, a before b. Changing that order
        // would change the outcome of seeded plays.
        const int n = Kavro::DeckDraw::RandomFaceCount(m_Level.rules.level);
        a = AuthoredFace(true);
        if (a < 0) a = engine::Random::Range(0, n);
        b = AuthoredFace(false);
        if (b < 0) b = engine::Random::Range(0, n);
    } else {
        std::tie(a, b) = Kavro::DeckDraw::SteeredFaces(faces, m_Level.rules.canSame);
    }
    --m_DeckLeft;
    // The id must be formed before the index moves on: draw 0 gives -1 and draw 3 gives -4, which
    // cannot clash with tile indices. A steered draw moves the index too, so the authored entry at
    // that place is skipped.
    Hold(-1 - m_Draws, DominoType::Normal, a, b, true);
    bool matches = false;
    for (size_t k = 0; k < m_Free.size() && !matches; ++k) matches = HandMatches(m_Free[k], true);
    // The match is tested with the new tile already in the hand, and the resulting count helps
    // choose between authored and steered faces at the next draw.
    m_Misses = Kavro::DeckDraw::NextMissCount(matches, m_Misses);
    ++m_Draws;
}

// One bit per tile, rounded up to whole bytes, then 12 bytes for the rest. Ten tiles take 2 bytes,
// so the key is 14 long, and tile 9 is bit 1 of byte 1. Free tiles and cover counts are left out
// because they follow from the taken bits. The hand is stored by id, so keys compare only within
// one level.
std::string BoardSim::Key() const {
    std::string k((m_Level.size() + 7) / 8 + 12, '\0');
    for (int i = 0; i < m_Level.size(); ++i)
        if (m_Taken[i]) k[i / 8] = static_cast<char>(k[i / 8] | (1 << (i % 8)));
    size_t p = (m_Level.size() + 7) / 8;
    const int32_t hand = m_Hand.id;
    std::memcpy(&k[p], &hand, 4);
    // Settled hands only ever take one of the known orientations.
    const Kavro::PoseMatch& pose = m_Hand.pose;
    // The pose flags share one byte: horizontal alone gives 2, vertical alone gives 4.
    k[p + 4] = static_cast<char>(pose.zero | pose.horizontal << 1 | pose.vertical << 2 |
                                 pose.verticalRevert << 3);
    k[p + 7] = static_cast<char>(m_Draws);
    k[p + 8] = static_cast<char>(m_Misses);
    // Doors look the same after 4 flips as after 6, so storing the parity lets such positions
    // share a key.
    k[p + 9] = static_cast<char>(m_DoorFlips % 2);
    return k;
}

}  // namespace levels
