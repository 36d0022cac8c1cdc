// Analytics parameters and their JSON text.
#include "services/EventParams.h"

#include "data/JsonFields.h"

namespace Kavro {

// Keeps named values in a plain vector, so order is preserved and lookups scan from the front.
// Construction goes through Set, which keeps names unique: {a:1, b:2, a:3} ends as a:3, b:2.
EventParams::EventParams(std::initializer_list<std::pair<std::string, EventParamValue>> init) {
    for (const auto& [k, v] : init) Set(k, v);
}

void EventParams::Set(const std::string& name, EventParamValue value) {
    for (auto& [k, v] : m_Entries) {
        if (k == name) {
            v = std::move(value);
            return;
        }
    }
    m_Entries.emplace_back(name, std::move(value));
}

// The pointer leads into the vector, so a later Set that appends may invalidate it. Null means the
// name is absent.
const EventParamValue* EventParams::Find(const std::string& name) const {
    for (const auto& [k, v] : m_Entries)
        if (k == name) return &v;
    return nullptr;
}

std::string EventParams::ToJson() const {
    JsonFields::Json j = JsonFields::Json::object();
    for (const auto& [k, v] : m_Entries) {
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, float>) {
                    j[k] = JsonFields::FloatValue(x);
                } else {
                    j[k] = x;
                }
            },
            v);
    }
    // Compact output. The replace handler substitutes invalid UTF-8 in a string, where the default
    // handler would throw.
    return j.dump(-1, ' ', false, JsonFields::Json::error_handler_t::replace);
}

}  // namespace Kavro
