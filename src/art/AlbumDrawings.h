// The album's drawings by name. Each drawing is a function that paints one named part; the
// pictures asset says which parts make each picture's pieces, in filling order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/AlbumArt.h"

namespace art {

class AlbumDrawings {
public:
    using Table = std::map<std::string, AlbumArt::Drawing>;
    static const AlbumArt::Drawing* Find(const std::string& name);
    static const std::vector<std::string>& Names();

    // Each file of drawings adds its own.
    static void AddOutdoors(Table& table);

private:
    static const Table& All();
};

}  // namespace art
