// The JSON writer and reader of saved records. A record type T takes part by declaring, next
// to itself, `void WriteJson(nlohmann::ordered_json&, const T&)` and
// `bool ReadJson(const nlohmann::ordered_json&, T&)` (defined in its serialisation file).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    // A new record (constructor defaults, then the members the text has); nullopt for empty
    // text, `null`, or text that is not a JSON object.
    template <typename T>
    std::optional<T> FromJson(std::string_view json) {
        T out{};
        if (!ReadText(
                json, [](const Json& j, void* o) { return ReadJson(j, *static_cast<T*>(o)); },
                &out))
            return std::nullopt;
        return out;
    }
    // The parsed tree; null when the text is not JSON.
    virtual std::unique_ptr<Json> ToJObject(std::string_view json) = 0;

protected:
    using Writer = void (*)(Json&, const void*);
    using Reader = bool (*)(const Json&, void*);
    virtual std::string WriteText(Writer write, const void* obj) = 0;
    virtual bool ReadText(std::string_view json, Reader read, void* obj) = 0;
};

}  // namespace Kavro
