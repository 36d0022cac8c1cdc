// The id a tween is filed under: nothing, a text, a number or an object's address. Ids only
// identify; an object id is never dereferenced.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

class TweenId {
public:
    TweenId() = default;
    TweenId(const char* text)
        : m_Value(std::string(text ? text : "")) {}                 // NOLINT: ids read as literals
    TweenId(std::string text) : m_Value(std::move(text)) {}         // NOLINT
    TweenId(int number) : m_Value(static_cast<int64_t>(number)) {}  // NOLINT
    TweenId(int64_t number) : m_Value(number) {}                    // NOLINT
    TweenId(const void* object) : m_Value(object) {}                // NOLINT

    bool empty() const { return std::holds_alternative<std::monostate>(m_Value); }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, std::string, int64_t, const void*> m_Value;
};

}  // namespace engine
