// Layout shapes for generated levels: tile positions and layers on the half-face grid, with no
// faces yet. Every shape is centred on the board and fits its width.
#pragma once

#include <string>
#include <vector>

#include "board/LevelData.h"

namespace levels {

enum class Shape { Pyramid, InvertedPyramid, Fan, Ring, FreeForm };

struct LayoutSpec {
    Shape shape = Shape::Pyramid;
    int cols = 4;    // tiles across the bottom row
    int rows = 3;    // rows of the bottom layer
    int layers = 1;  // layers above each other
    unsigned seed = 1;
};

const char* ShapeName(Shape s);
// Tiles bottom layer first, row by row.
std::vector<Kavro::LevelTileData> MakeLayout(const LayoutSpec& layout);

}  // namespace levels
