// The saved documents' conventions, shared by the record serialisation files only (it pulls in
// the whole JSON library): date-times, floats, map keys, and member reads that keep the
// record's default when a member is missing or has the wrong type.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace Kavro {

class JsonFields {
public:
    using Json = nlohmann::ordered_json;

    // "yyyy-MM-ddTHH:mm:ss", then up to seven fraction digits when they are not zero, then
    // "Z" or the local offset when the moment has a kind.
    static std::string DateText(const engine::DateTime& t);
    // The float as its shortest decimal text would read, so 0.1f is written as 0.1.
    static double FloatValue(float f);
    static Json NullableString(const std::optional<std::string>& s);

    // Each Read sets `out` when the member exists with a fitting type; a member of the wrong
    // type is reported once by name and skipped.
    static void Read(const Json& j, const char* name, bool& out);
    static void Read(const Json& j, const char* name, int32_t& out);
    static void Read(const Json& j, const char* name, int64_t& out);
    static void Read(const Json& j, const char* name, float& out);
    static void Read(const Json& j, const char* name, std::string& out);
    static void Read(const Json& j, const char* name, std::optional<std::string>& out);
    static void Read(const Json& j, const char* name, engine::DateTime& out);

    // Values of the same kinds, outside a named member (map entries).
    static bool Take(const Json& v, bool& out);
    static bool Take(const Json& v, int32_t& out);
    static bool Take(const Json& v, int64_t& out);
    static bool Take(const Json& v, float& out);
    static bool Take(const Json& v, std::string& out);

    // Decimal text keys.
    static std::optional<int32_t> IntKey(std::string_view key);
    static std::optional<float> FloatKey(std::string_view key);
    static std::string FloatKeyText(float f);

    // Appends a member whose name is known to be new (the keys of a std::map) without the
    // search that `obj[name] = value` makes, which would make writing a large map quadratic.
    static void AppendNew(Json& obj, std::string name, Json value);

    // A map member read entry by entry with `parseKey` (text -> optional key) and `take`
    // (value -> bool); entries that do not fit are skipped, and past `maxEntries` the rest are
    // dropped with one warning. Returns false when the member is absent or not an object (the
    // map is left alone then).
    template <typename K, typename V, typename ParseKey, typename TakeValue>
    static bool ReadMap(const Json& j, const char* name, std::map<K, V>& out, ParseKey parseKey,
                        TakeValue take, size_t maxEntries = SIZE_MAX) {
        const auto it = j.find(name);
        if (it == j.end() || it->is_null()) return false;
        if (!it->is_object()) {
            WrongType(name);
            return false;
        }
        std::map<K, V> result;
        for (const auto& [key, value] : it->items()) {
            if (result.size() == maxEntries) {
                TooMany(name, it->size(), maxEntries);
                break;
            }
            const std::optional<K> k = parseKey(key);
            V v{};
            if (k && take(value, v)) result[*k] = std::move(v);
        }
        out = std::move(result);
        return true;
    }

    static void WrongType(const char* name);
    static void TooMany(const char* name, size_t entries, size_t kept);
};

}  // namespace Kavro
