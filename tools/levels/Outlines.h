// Named outlines for layouts a player recognises at a glance (animals, objects, letters,
// buildings): each is a drawing of a few filled and cut-out primitives in a small design box,
// rasterised into a mask of half-tile cells at whatever size a level asks for.
#pragma once

#include <string>
#include <vector>

namespace levels {

// Cells of a mask, row 0 at the top (far side of the board), as a row-major grid.
struct OutlineMask {
    int cols = 0;
    int rows = 0;
    std::vector<unsigned char> cells;
    bool At(int c, int r) const {
        return c >= 0 && r >= 0 && c < cols && r < rows && cells[r * cols + c] != 0;
    }
    int Count() const;
};

class Outlines {
public:
    // The names of every outline, in a fixed order.
    static const std::vector<std::string>& Names();
    static bool Has(const std::string& name);
    // The outline's design box in cells at scale 1.
    static void DesignSize(const std::string& name, float& width, float& height);
    // The outline drawn at `scale` cells per design unit; empty for an unknown name.
    static OutlineMask Rasterise(const std::string& name, float scale);
};

}  // namespace levels
