// Builds one JSON object as text, member by member, without a JSON library: the analytics
// stand-ins format a line per event on the game thread and this keeps that cheap.
#pragma once

#include <string>
#include <string_view>

#include "platform/sdk/SdkParameter.h"

namespace engine::sdk {

class JsonLine {
public:
    JsonLine() {
        m_Text.reserve(256);
        m_Text.push_back('{');
    }

    JsonLine& Add(std::string_view name, std::string_view value);
    JsonLine& Add(std::string_view name, const char* value) {
        return Add(name, std::string_view(value));
    }
    JsonLine& Add(std::string_view name, int64_t value);
    JsonLine& Add(std::string_view name, double value);
    JsonLine& Add(std::string_view name, bool value);
    JsonLine& AddValue(std::string_view name, const SdkValue& value);
    // A member holding an object of these parameters, in their order.
    JsonLine& AddObject(std::string_view name, const SdkParameters& params);
    // A member whose value is already JSON text.
    JsonLine& AddRaw(std::string_view name, std::string_view json);

    // The object, closed, without a line end.
    std::string Finish() &&;

    static void AppendString(std::string& out, std::string_view text);
    // Shortest text that reads back as the same double; non-finite numbers become null.
    static void AppendNumber(std::string& out, double value);

private:
    void Name(std::string_view name);
    std::string m_Text;
    bool m_First = true;
};

}  // namespace engine::sdk
