// Reads and writes level files and their winning lines. Reading is tolerant: unknown members
// are skipped, a missing member keeps its default, and a member of the wrong kind is reported
// with the file and the field and then defaulted.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/LevelData.h"

namespace Kavro {

class LevelFile {
public:
    // Problems found while reading, "path: field: what".
    using Problems = std::vector<std::string>;

    static std::optional<LevelData> ParseLevel(const std::string& text, const std::string& path,
                                               Problems& problems);
    static std::optional<LevelData> LoadLevel(const std::string& path, Problems& problems);
    static std::string WriteLevel(const LevelData& level);
    static bool SaveLevel(const std::string& path, const LevelData& level);

    static std::optional<WinningLine> ParseLine(const std::string& text, const std::string& path,
                                                Problems& problems);
    static std::optional<WinningLine> LoadLine(const std::string& path, Problems& problems);
    static std::string WriteLine(const WinningLine& line);
    static bool SaveLine(const std::string& path, const WinningLine& line);

    // "assets/levels/level_007.json" -> "assets/levels/level_007.line.json".
    static std::string LinePathFor(const std::string& levelPath);
    // The level files of a folder in name order.
    static std::vector<std::string> ListLevels(const std::string& folder);
};

}  // namespace Kavro
