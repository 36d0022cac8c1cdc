// Tolerant reading of JSON data assets into plain structs, member by member, by field name.
//
// Usage, in the .cpp that loads an asset:
//
//     engine::JsonAsset json = engine::JsonAsset::Open("GameConfig");  // assets/GameConfig.json
//     json.Read("coinRewardEndGame", config.coinRewardEndGame);
//     json.Read("horizontalTile", config.horizontalTile);
//     for (const engine::JsonAsset& level : json.Array("levels")) level.Read("id", ...);
//
// The struct keeps its constructor defaults for everything the file does not say. A missing
// or unparsable file is logged as an error with its path (every Read then leaves its
// default); a member of the wrong type is logged as a warning with the path and the member
// at fault, and leaves its default. An absent member is not an error. Every asset carries a
// "version" member (version(), 0 when absent) so that later formats can be told apart.
// nlohmann/json stays inside JsonAsset.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class JsonAsset {
public:
    // Reads `<assets folder>/<name>.json`.
    static JsonAsset Open(std::string_view name);
    static JsonAsset OpenFile(const std::string& path);
    // Reads `text` as if it came from `path` (tests, embedded data).
    static JsonAsset Parse(std::string_view text, std::string path);

    JsonAsset();
    ~JsonAsset();
    JsonAsset(const JsonAsset&);
    JsonAsset& operator=(const JsonAsset&);
    JsonAsset(JsonAsset&&) noexcept;
    JsonAsset& operator=(JsonAsset&&) noexcept;

    // True when the file was read and holds a JSON object.
    bool ok() const;
    // The file, and for nested readers the member path: "assets/X.json: levels[2]".
    const std::string& path() const { return m_Path; }
    int version() const;
    bool Has(std::string_view member) const;

    // Each returns true when the member was present and read.
    bool Read(std::string_view member, bool& out) const;
    bool Read(std::string_view member, int32_t& out) const;
    bool Read(std::string_view member, int64_t& out) const;
    bool Read(std::string_view member, float& out) const;
    bool Read(std::string_view member, double& out) const;
    bool Read(std::string_view member, std::string& out) const;
    bool Read(std::string_view member, std::vector<int32_t>& out) const;
    bool Read(std::string_view member, std::vector<float>& out) const;
    bool Read(std::string_view member, std::vector<std::string>& out) const;
    // {"x": 0, "y": 90, "z": 0} or [0, 90, 0]; absent components stay as they are.
    bool Read(std::string_view member, Vector2& out) const;
    bool Read(std::string_view member, Vector3& out) const;
    // {"r": 1, "g": 0.5, "b": 0, "a": 1} or "#RRGGBB" / "#RRGGBBAA".
    bool Read(std::string_view member, Color& out) const;

    // A nested object; a reader that reads nothing when absent or not an object.
    JsonAsset Object(std::string_view member) const;
    // The objects of an array member, in order; elements that are not objects are logged and
    // skipped.
    std::vector<JsonAsset> Array(std::string_view member) const;

private:
    struct Node;
    JsonAsset(std::shared_ptr<const Node> node, std::string path);
    template <typename T, typename Convert>
    bool ReadList(std::string_view member, std::vector<T>& out, const char* expected,
                  Convert&& convert) const;
    std::shared_ptr<const Node> m_Node;
    std::string m_Path;
};

}  // namespace engine
