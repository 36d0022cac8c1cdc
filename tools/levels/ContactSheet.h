// A contact sheet of levels for a designer's review: a thumbnail of each level seen from above,
// layers shaded from dark (bottom) to light (top), door and bread tiles marked, with the
// level's number, layout and difficulty under it.
#pragma once

#include <string>
#include <vector>

#include "board/LevelData.h"

namespace levels {

struct SheetEntry {
    int level = 0;
    Kavro::LevelData data;
};

class ContactSheet {
public:
    static constexpr int kColumns = 10;
    static constexpr int kCellWidth = 250;
    static constexpr int kCellHeight = 330;
    static constexpr int kHeader = 56;

    // Draws the entries (up to a sheet's worth) into a PNG; false when it cannot be written.
    static bool Render(const std::vector<SheetEntry>& entries, const std::string& title,
                       const std::string& path);

private:
    static bool Draw(const std::vector<SheetEntry>& entries, const std::string& title,
                     const std::string& path);
    static void ReleaseFonts();
};

}  // namespace levels
