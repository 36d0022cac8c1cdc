// Level files as JSON: one object per level, tiles as an array of objects, the deck's authored
// draws as [a, b] pairs; winning lines as arrays of tile indices with -1 for a draw.
#include "board/LevelFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Kavro {

using nlohmann::json;

namespace {

// Turns level and winning-line text into structs and back, adding what is wrong with the input to
// a Problems list. The Load functions read a file and pass its text to the Parse functions; the
// Save functions write what the Write functions return. A level is mended field by field and still
// returned, while a line is refused at its first bad step. Reader holds references to the path and
// the list, so it must not outlive the parse call that made it.
struct Reader {
    const std::string& path;
    LevelFile::Problems& problems;

    void Report(const std::string& field, const std::string& what) {
        problems.push_back(path + ": " + field + ": " + what);
    }
    // An absent key is silent and keeps the caller's default; a wrong type keeps it too, with a
    // report. Any JSON number is accepted, so a fraction read into an int field loses its
    // decimals: 2.7 becomes 2.
    template <typename T>
    void Number(const json& j, const char* key, T& out, const std::string& where) {
        const auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_number()) {
            Report(where + key, "expected a number");
            return;
        }
        out = it->get<T>();
    }
    void Bool(const json& j, const char* key, bool& out, const std::string& where) {
        const auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_boolean()) {
            Report(where + key, "expected true or false");
            return;
        }
        out = it->get<bool>();
    }
    void String(const json& j, const char* key, std::string& out, const std::string& where) {
        const auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_string()) {
            Report(where + key, "expected a string");
            return;
        }
        out = it->get<std::string>();
    }
};

std::optional<json> ParseJson(const std::string& text, const std::string& path,
                              LevelFile::Problems& problems) {
    // The false turns exceptions off: bad text comes back as a discarded value, tested next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        problems.push_back(path + ": not valid JSON");
        return std::nullopt;
    }
    if (!j.is_object()) {
        problems.push_back(path + ": expected an object at the top");
        return std::nullopt;
    }
    return j;
}

std::optional<std::string> ReadFile(const std::string& path, LevelFile::Problems& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    std::ostringstream ss;
    // An empty file yields empty text here, which ParseJson then reports as not valid JSON.
    ss << in.rdbuf();
    return ss.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

std::optional<LevelData> LevelFile::ParseLevel(const std::string& text, const std::string& path,
                                               Problems& problems) {
    const auto parsed = ParseJson(text, path, problems);
    if (!parsed) return std::nullopt;
    const json& j = *parsed;
    Reader r{path, problems};
    LevelData level;
    r.Number(j, "version", level.version, "");
    // A newer file is reported but still read: version 2 adds a problem, and the fields known here
    // are filled in.
    if (level.version > LevelData::kVersion)
        r.Report("version", "newer than this program reads (" + std::to_string(level.version) +
                                "); reading what it knows");
    r.String(j, "name", level.name, "");
    r.String(j, "shape", level.shape, "");
    // A level without a tiles key parses without a report and has no tiles.
    if (const auto it = j.find("tiles"); it != j.end()) {
        if (!it->is_array()) {
            r.Report("tiles", "expected an array");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const json& t = (*it)[i];
                const std::string where = "tiles[" + std::to_string(i) + "].";
                if (!t.is_object()) {
                    r.Report(where.substr(0, where.size() - 1), "expected an object; skipped");
                    continue;
                }
                LevelTileData tile;
                r.Number(t, "x", tile.x, where);
                r.Number(t, "z", tile.z, where);
                r.Number(t, "layer", tile.layer, where);
                r.Number(t, "rotation", tile.rotation, where);
                int type = static_cast<int>(tile.type);
                r.Number(t, "type", type, where);
                // Checked as an int before the cast, so no value outside the enum gets into a
                // tile. Bread is the upper bound, so a type added after it would be turned into a
                // normal tile until this test changes. The tile itself is kept, so that the
                // indices used by bread partners and winning lines stay put.
                if (type < 0 || type > static_cast<int>(DominoType::Bread)) {
                    r.Report(where + "type", "unknown tile type " + std::to_string(type) +
                                                 "; read as a normal tile");
                    type = 0;
                }
                tile.type = static_cast<DominoType>(type);
                r.Number(t, "faceA", tile.faceA, where);
                r.Number(t, "faceB", tile.faceB, where);
                r.Bool(t, "door", tile.door, where);
                r.Number(t, "bread", tile.bread, where);
                level.tiles.push_back(tile);
            }
        }
    }
    // The iterator stays in scope in the else branch below, which tells a missing settings key,
    // silent, from one of the wrong kind, reported.
    if (const auto it = j.find("settings"); it != j.end() && it->is_object()) {
        const json& s = *it;
        r.Number(s, "numerStartHandDominos", level.numerStartHandDominos, "settings.");
        if (level.numerStartHandDominos < 0) {
            r.Report("settings.numerStartHandDominos", "negative; read as 0");
            level.numerStartHandDominos = 0;
        }
        if (const auto h = s.find("levelHandDataDominos"); h != s.end()) {
            if (!h->is_array()) {
                r.Report("settings.levelHandDataDominos", "expected an array");
            } else {
                for (size_t i = 0; i < h->size(); ++i) {
                    const json& d = (*h)[i];
                    if (d.is_array() && d.size() == 2 && d[0].is_number_integer() &&
                        d[1].is_number_integer()) {
                        level.levelHandDataDominos.emplace_back(d[0].get<int>(), d[1].get<int>());
                    } else {
                        r.Report("settings.levelHandDataDominos[" + std::to_string(i) + "]",
                                 "expected [a, b]; read as two random faces");
                        // A bad entry still takes its slot, so the draws after it keep their place
                        // in the order.
                        level.levelHandDataDominos.emplace_back(-1, -1);
                    }
                }
            }
        }
    } else if (it != j.end()) {
        r.Report("settings", "expected an object");
    }
    if (const auto it = j.find("difficulty"); it != j.end() && it->is_object()) {
        r.Number(*it, "botPlays", level.difficulty.botPlays, "difficulty.");
        r.Number(*it, "botWins", level.difficulty.botWins, "difficulty.");
        // Both counts are reset together: 5 wins in 3 plays becomes 0 of 0, which stands for never
        // measured.
        if (level.difficulty.botPlays < 0 || level.difficulty.botWins < 0 ||
            level.difficulty.botWins > level.difficulty.botPlays) {
            r.Report("difficulty", "bot wins outside 0 to the plays; read as never measured");
            level.difficulty = {};
        }
    } else if (it != j.end()) {
        r.Report("difficulty", "expected an object");
    }
    return level;
}

std::optional<LevelData> LevelFile::LoadLevel(const std::string& path, Problems& problems) {
    const auto text = ReadFile(path, problems);
    if (!text) return std::nullopt;
    return ParseLevel(*text, path, problems);
}

// The outer layout is written by hand to control the line breaks, while dump() quotes and escapes
// the strings. Keys must match those ParseLevel looks up.
std::string LevelFile::WriteLevel(const LevelData& level) {
    // One tile per line keeps the files readable and their diffs small.
    std::ostringstream out;
    out << "{\n  \"version\": " << level.version << ",\n  \"name\": " << json(level.name).dump()
        << ",\n  \"shape\": " << json(level.shape).dump() << ",\n  \"settings\": {\n"
        << "    \"numerStartHandDominos\": " << level.numerStartHandDominos
        << ",\n    \"levelHandDataDominos\": [";
    for (size_t i = 0; i < level.levelHandDataDominos.size(); ++i) {
        const auto& d = level.levelHandDataDominos[i];
        out << (i ? ", " : "") << "[" << d.dataA << ", " << d.dataB << "]";
    }
    out << "]\n  },\n";
    // Left out when never measured; ParseLevel then leaves both counts at their default of 0.
    if (level.difficulty.botPlays > 0)
        out << "  \"difficulty\": {\"botPlays\": " << level.difficulty.botPlays
            << ", \"botWins\": " << level.difficulty.botWins << "},\n";
    out << "  \"tiles\": [\n";
    for (size_t i = 0; i < level.tiles.size(); ++i) {
        const LevelTileData& t = level.tiles[i];
        // These json objects keep their keys sorted by name, so the output order is fixed and does
        // not follow the assignments below.
        json o = json::object();
        o["x"] = t.x;
        o["z"] = t.z;
        o["layer"] = t.layer;
        // Rotation, door and bread are left out at their defaults. These tests must agree with the
        // initial values in LevelTileData, or a tile would change when saved and read again.
        if (t.rotation != 0) o["rotation"] = t.rotation;
        o["type"] = static_cast<int>(t.type);
        o["faceA"] = t.faceA;
        o["faceB"] = t.faceB;
        if (t.door) o["door"] = true;
        if (t.bread >= 0) o["bread"] = t.bread;
        out << "    " << o.dump() << (i + 1 < level.tiles.size() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
    return out.str();
}

bool LevelFile::SaveLevel(const std::string& path, const LevelData& level) {
    return WriteFile(path, WriteLevel(level));
}

// Stricter than ParseLevel: a missing steps array or one bad step gives up the whole line. For the
// steps [4, -1, 7] the result is tile 4, a draw, tile 7.
std::optional<WinningLine> LevelFile::ParseLine(const std::string& text, const std::string& path,
                                                Problems& problems) {
    const auto parsed = ParseJson(text, path, problems);
    if (!parsed) return std::nullopt;
    const json& j = *parsed;
    Reader r{path, problems};
    WinningLine line;
    r.Number(j, "version", line.version, "");
    const auto it = j.find("steps");
    if (it == j.end() || !it->is_array()) {
        r.Report("steps", "missing or not an array");
        return std::nullopt;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& s = (*it)[i];
        if (!s.is_number_integer() || s.get<int>() < LineStep::kDraw) {
            r.Report("steps[" + std::to_string(i) + "]", "expected a tile index or -1");
            return std::nullopt;  // a line with a hole proves nothing
        }
        line.steps.push_back({s.get<int>()});
    }
    return line;
}

std::optional<WinningLine> LevelFile::LoadLine(const std::string& path, Problems& problems) {
    const auto text = ReadFile(path, problems);
    if (!text) return std::nullopt;
    return ParseLine(*text, path, problems);
}

std::string LevelFile::WriteLine(const WinningLine& line) {
    std::ostringstream out;
    out << "{\n  \"version\": " << line.version << ",\n  \"steps\": [";
    // Twenty steps to a row: nothing goes before step 0, a comma before steps 1 to 19, and a comma
    // with a line break before step 20.
    for (size_t i = 0; i < line.steps.size(); ++i)
        out << (i ? (i % 20 == 0 ? ",\n    " : ", ") : "") << line.steps[i].tile;
    out << "]\n}\n";
    return out.str();
}

bool LevelFile::SaveLine(const std::string& path, const WinningLine& line) {
    return WriteFile(path, WriteLine(line));
}

std::string LevelFile::LinePathFor(const std::string& levelPath) {
    const std::string suffix = ".json";
    // The length is tested first because the unsigned subtraction would wrap on a shorter path. A
    // path ring.json gives ring.line.json, and plain ring gives the same.
    if (levelPath.size() >= suffix.size() &&
        levelPath.compare(levelPath.size() - suffix.size(), suffix.size(), suffix) == 0)
        return levelPath.substr(0, levelPath.size() - suffix.size()) + ".line.json";
    return levelPath + ".line.json";
}

std::vector<std::string> LevelFile::ListLevels(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // With ec given, a folder that cannot be opened yields an empty list instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        // Line files end in .json as well, so they need their own test.
        if (e.is_regular_file() && name.ends_with(".json") && !name.ends_with(".line.json"))
            out.push_back(e.path().string());
    }
    // Directory order is unspecified. The sort is by characters, so level10.json comes before
    // level2.json.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace Kavro
