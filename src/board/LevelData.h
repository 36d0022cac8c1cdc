// A level as stored in assets/levels: its tiles (grid position, layer, turn, type, preset
// faces, door leaf, bread partner) and its deck settings; and the winning line the level tool
// stores next to it.
#pragma once

#include <string>
#include <vector>

#include "board/DataDominoHand.h"
#include "board/DominoRules.h"

namespace Kavro {

struct LevelTileData {
    float x = 0;  // grid steps (DominoGeometry::kGridStep)
    float z = 0;
    int layer = 0;
    float rotation = 0;  // degrees about the vertical axis: 0 lies along x, 90 along z
    DominoType type = DominoType::Normal;
    int faceA = -1;  // design index in the default theme, -1 = drawn at level start
    int faceB = -1;
    bool door = false;  // carries a door leaf (door tiles)
    int bread = -1;     // index of the other half of the loaf (bread tiles)
};

// How a simple bot fares on the level (seeded plays, so the figures can be checked again); the
// level tool measures them and keeps the set's difficulty curve with them.
struct LevelDifficulty {
    int botPlays = 0;  // 0: never measured
    int botWins = 0;
    bool operator==(const LevelDifficulty&) const = default;
};

struct LevelData {
    static constexpr int kVersion = 1;
    int version = kVersion;
    std::string name;
    std::string shape;  // how the layout was made (pyramid, ring, ...), for the reports
    std::vector<LevelTileData> tiles;
    int numerStartHandDominos = 8;
    std::vector<DataDominoHand> levelHandDataDominos;
    LevelDifficulty difficulty;
};

// A move of a winning line: a board tile's index, or a deck draw.
struct LineStep {
    static constexpr int kDraw = -1;
    int tile = kDraw;
    bool IsDraw() const { return tile == kDraw; }
    bool operator==(const LineStep&) const = default;
};

struct WinningLine {
    static constexpr int kVersion = 1;
    int version = kVersion;
    std::vector<LineStep> steps;
};

}  // namespace Kavro
