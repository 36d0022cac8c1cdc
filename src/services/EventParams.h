// The parameters of an analytics event: named values kept in the order they were added, as
// the sinks send them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Kavro {

using EventParamValue = std::variant<int32_t, int64_t, float, double, bool, std::string>;

class EventParams {
public:
    EventParams() = default;
    EventParams(std::initializer_list<std::pair<std::string, EventParamValue>> init);

    // Replaces the value of an existing name in place, else appends.
    void Set(const std::string& name, EventParamValue value);
    const EventParamValue* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return Find(name) != nullptr; }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    // {"name":value,...} in order; floats as their shortest decimal text.
    std::string ToJson() const;

private:
    std::vector<std::pair<std::string, EventParamValue>> m_Entries;
};

}  // namespace Kavro
