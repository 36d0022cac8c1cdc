// The JSON writer and reader of saved records. A record type T takes part by declaring, next
// to itself, `void WriteJson(nlohmann::ordered_json&, const T&)` and
// `bool ReadJson(const nlohmann::ordered_json&, T&)` (defined in its serialisation file).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/Log.h"

namespace Kavro {

class IJsonService {
public:
    using Json = nlohmann::ordered_json;
    virtual ~IJsonService() = default;

    // One line, no indentation, members in the record's field order.
    template <typename T>
    std::string ToJson(const T& obj) {
        return WriteText([](Json& j, const void* o) { WriteJson(j, *static_cast<const T*>(o)); },
                         &obj);
    }
    // How a reading went. Members that could not be read are warned about one by one and keep
    // their defaults; these are the outcomes for the text as a whole.
    struct ReadOutcome {
        enum class Kind { Read, Empty, Null, Unreadable };
        Kind kind = Kind::Read;
        std::string why;  // for Unreadable
    };

    // A new record (constructor defaults, then the members the text has); nullopt for empty
    // text, `null`, or text that is not a JSON object. Without `outcome`, text that cannot be
    // read is warned about here; with it, the caller reports.
    template <typename T>
    std::optional<T> FromJson(std::string_view json, ReadOutcome* outcome = nullptr) {
        T out{};
        const ReadOutcome result = ReadText(
            json, [](const Json& j, void* o) { return ReadJson(j, *static_cast<T*>(o)); }, &out);
        if (outcome) *outcome = result;
        if (result.kind == ReadOutcome::Kind::Read) return out;
        if (!outcome && result.kind == ReadOutcome::Kind::Unreadable)
            engine::Log::Warning("saved record " + result.why + "; using the defaults");
        return std::nullopt;
    }
    // The parsed tree; null when the text is not JSON.
    virtual std::unique_ptr<Json> ToJObject(std::string_view json) = 0;

protected:
    using Writer = void (*)(Json&, const void*);
    using Reader = bool (*)(const Json&, void*);
    virtual std::string WriteText(Writer write, const void* obj) = 0;
    virtual ReadOutcome ReadText(std::string_view json, Reader read, void* obj) = 0;
};

}  // namespace Kavro
