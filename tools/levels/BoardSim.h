// A level played on indices instead of scene objects, for the solver, the bot and the
// generator: the board's flow (take, draw, door flips, the miss counter, steered draws) over the
// shared tile and deck rules. Covers come from the real colliders, computed once per level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/DominoRules.h"
#include "board/LevelData.h"
#include "generation/ConsencutiveRandomConfig.h"

namespace engine {
class BoxCollider;
}

namespace levels {

using Kavro::LevelData;
using Kavro::LevelTileData;
using Kavro::LineStep;
using Kavro::WinningLine;

// The rules' settings for one level number.
struct SimRules {
    int level = 1;  // the level number (random face range)
    int themeCount = 10;
    int maxMisses = 1;  // the deck's miss allowance at this level
    bool canSame = true;
    Kavro::TileOrientations orientations{{0, 0, 0}, {0, 90, 0}, {0, 270, 0}};

    // The settings at `level` from the theme's design count, the deck's miss allowances and
    // the hand's orientations.
    static SimRules For(int level, int themeCount, const Kavro::ConsencutiveRandomConfig& misses,
                        const Kavro::TileOrientations& orientations);
};

// What a level is, once: its tiles' faces and kinds, who covers whom, and the deck's rules.
struct SimLevel {
    SimRules rules;
    LevelData data;
    std::vector<std::vector<int>> coveredBy;              // tiles whose collider covers tile i
    std::vector<std::vector<int>> covers;                 // tiles that tile i covers
    std::vector<std::pair<int, int>> sameHeightOverlaps;  // tiles sharing volume at one height

    // Builds the colliders of the level in a scratch scene and asks the shared cover test.
    static SimLevel Make(const LevelData& data, const SimRules& rules);
    // The same from colliders already placed (the board in play, every tile still on it),
    // one per tile in file order.
    static SimLevel FromColliders(const LevelData& data, const SimRules& rules,
                                  const std::vector<engine::BoxCollider*>& colliders);
    int size() const { return static_cast<int>(data.tiles.size()); }
};

class BoardSim {
public:
    static constexpr int kNoHand = -1000000;

    // A game in progress, as the board holds it.
    struct Position {
        std::vector<uint8_t> taken;  // per tile of the level
        int handId = kNoHand;        // a board tile index, or -1 - draw index for a deck tile
        Kavro::DominoType handType = Kavro::DominoType::Normal;
        int handA = -1, handB = -1;  // design indices, -1 for none
        engine::Vector3 handEuler;   // the hand's settled orientation
        int draws = 0;               // the deck's next authored index
        int deckLeft = 0;
        int misses = 0;
        int doorFlips = 0;  // only its parity counts
    };

    explicit BoardSim(const SimLevel& level);
    // The level at a position of a game in progress.
    static BoardSim At(const SimLevel& level, const Position& at);

    // The automatic first draw of the level.
    void Start();

    bool IsTaken(int i) const { return m_Taken[i] != 0; }
    bool IsFree(int i) const;
    bool Matches(int i) const;
    bool CanTake(int i) const { return !IsTaken(i) && IsFree(i) && Matches(i); }
    void Take(int i);
    int deckLeft() const { return m_DeckLeft; }
    // A draw whose faces come from the authored sequence (no steering, no random face).
    bool DrawIsAuthored() const;
    // Draws the next deck tile with the board's rules (steered or random faces use the shared
    // random generator).
    void Draw();
    bool Won() const { return m_TakenCount == m_Level.size(); }
    bool AnyTake() const;
    std::vector<int> Takeable() const;

    // The hand tile's open faces as they stand.
    std::vector<int> OpenFaces() const;
    Kavro::DominoDoorFace DoorFaceNow(int i) const;
    int takenCount() const { return m_TakenCount; }
    int draws() const { return m_Draws; }
    int misses() const { return m_Misses; }
    // A compact key of everything that decides the rest of the game.
    std::string Key() const;

private:
    struct Hand {
        int id = kNoHand;  // a board tile index, or -1 - draw index for a deck tile
        Kavro::DominoType type = Kavro::DominoType::Normal;
        int a = -1, b = -1;
        engine::Vector3 euler;
        Kavro::PoseMatch pose;  // the orientation euler matches, worked out once per hold
    };
    bool HandMatches(int i, bool forceHorizontal) const;
    void Hold(int id, Kavro::DominoType type, int a, int b, bool forceHorizontal);
    int AuthoredFace(bool typeA) const;

    const SimLevel& m_Level;
    std::vector<uint8_t> m_Taken;
    std::vector<uint16_t> m_CoversLeft;  // tiles still on the board over each tile
    std::vector<int> m_Free;             // tiles on the board with nothing over them, in order
    int m_TakenCount = 0;
    int m_DoorFlips = 0;
    Hand m_Hand;
    int m_Draws = 0;  // the deck's draw index
    int m_DeckLeft = 0;
    int m_Misses = 0;
};

}  // namespace levels
