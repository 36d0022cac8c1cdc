// Layout shapes for generated levels: tile positions and layers on the half-face grid, with no
// faces yet. Every shape is centred on the board and fits its width.
#pragma once

#include <string>
#include <vector>

#include "board/LevelData.h"

namespace levels {

// The first five are built by rule; `Outline` stacks layers over a named outline.
enum class Shape { Pyramid, InvertedPyramid, Fan, Ring, FreeForm, Outline };

struct LayoutSpec {
    Shape shape = Shape::Pyramid;
    int cols = 4;    // tiles across the bottom row
    int rows = 3;    // rows of the bottom layer
    int layers = 1;  // layers above each other
    unsigned seed = 1;
    std::string outline;  // the outline's name (Shape::Outline)
    float scale = 1;      // cells per design unit of the outline
};

// The board's frame in grid steps from its centre: every tile's footprint lies within it, so
// that the camera can frame any level at a size a finger can tap.
constexpr float kFrameHalfX = 16;
constexpr float kFrameHalfZ = 18;
// How far the tile's footprint reaches from the board's centre along x and z.
void FootprintReach(const Kavro::LevelTileData& tile, float& reachX, float& reachZ);
bool InFrame(const Kavro::LevelTileData& tile);

// The name a level file stores for its layout.
std::string LayoutName(const LayoutSpec& layout);
// Tiles bottom layer first, row by row.
std::vector<Kavro::LevelTileData> MakeLayout(const LayoutSpec& layout);

}  // namespace levels
