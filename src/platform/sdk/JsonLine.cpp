// JSON text of analytics lines.
#include "platform/sdk/JsonLine.h"

#include <charconv>
#include <cmath>

namespace engine::sdk {

// Builds a JSON object by appending to one string. Each Add overload calls Name, which writes the
// separating comma, the quoted name and the colon, and then appends the value in its own format.
// AddValue picks the overload from the type a variant holds, and AddObject builds a nested line
// and inserts its finished text. The constructor has written the opening brace, so Finish has only
// to close the object and give the text away.
void JsonLine::AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 15]);
                } else {
                    out.push_back(ch);
                }
        }
    }
    out.push_back('"');
}

void JsonLine::AppendNumber(std::string& out, double value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    // to_chars ignores the locale, so the decimal separator is always a point. It writes no
    // terminator, hence the explicit end.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

void JsonLine::Name(std::string_view name) {
    if (!m_First) m_Text.push_back(',');
    m_First = false;
    AppendString(m_Text, name);
    m_Text.push_back(':');
}

JsonLine& JsonLine::Add(std::string_view name, std::string_view value) {
    Name(name);
    AppendString(m_Text, value);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view name, int64_t value) {
    Name(name);
    m_Text += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view name, double value) {
    Name(name);
    AppendNumber(m_Text, value);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view name, bool value) {
    Name(name);
    m_Text += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::AddValue(std::string_view name, const SdkValue& value) {
    std::visit([&](const auto& v) { Add(name, v); }, value);
    return *this;
}

JsonLine& JsonLine::AddObject(std::string_view name, const SdkParameters& params) {
    JsonLine inner;
    for (const auto& [k, v] : params) inner.AddValue(k, v);
    // AddRaw, because Add would quote and escape the nested object as a string.
    return AddRaw(name, std::move(inner).Finish());
}

JsonLine& JsonLine::AddRaw(std::string_view name, std::string_view json) {
    Name(name);
    m_Text += json;
    return *this;
}

std::string JsonLine::Finish() && {
    // The text is moved out, so the line must not be added to afterwards. With no members the
    // result is {}.
    m_Text.push_back('}');
    return std::move(m_Text);
}

}  // namespace engine::sdk
