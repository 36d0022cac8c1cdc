// The table of album drawings, filled once from the files of drawings.
#include "art/AlbumDrawings.h"

namespace art {

const AlbumDrawings::Table& AlbumDrawings::All() {
    static const Table table = [] {
        Table t;
        AddOutdoors(t);
        return t;
    }();
    return table;
}

const AlbumArt::Drawing* AlbumDrawings::Find(const std::string& name) {
    const auto it = All().find(name);
    return it == All().end() ? nullptr : &it->second;
}

const std::vector<std::string>& AlbumDrawings::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [n, d] : All()) out.push_back(n);
        return out;
    }();
    return names;
}

}  // namespace art
