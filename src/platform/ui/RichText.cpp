// Parsing colour tags.
#include "platform/ui/RichText.h"

namespace engine::ui {

namespace {

// Splits text with colour tags into spans, each with the colour in force or none. Parse keeps the
// open colours on a stack, so a closing tag returns to the colour around it, and hands each
// stretch between tags to Append. Tags it doesn't accept stay in the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Joins text to the last span when the colour is the same, so tags with nothing between them leave
// no extra spans.
void Append(std::vector<TextSpan>& out, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) return;
    if (!out.empty() && out.back().color == color) {
        out.back().text += text;
        return;
    }
    out.push_back({std::string(text), color});
}

}  // namespace

std::optional<Color> RichText::ParseHexColor(std::string_view hex) {
    // A '#' and six digits, or eight with alpha.
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    uint32_t v = 0;
    for (size_t i = 1; i < hex.size(); ++i) {
        const int d = HexDigit(hex[i]);
        if (d < 0) return std::nullopt;
        // Each digit pushes the earlier ones up four bits: "#FF8000" ends as 0xFF8000.
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    return Color::FromHex(v, hex.size() == 9);
}

std::vector<TextSpan> RichText::Parse(std::string_view text) {
    std::vector<TextSpan> out;
    std::vector<Color> stack;
    auto current = [&]() -> std::optional<Color> {
        if (stack.empty()) return std::nullopt;
        return stack.back();
    };
    size_t plainStart = 0, i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i);
        // With no '>' left there can be no more tags; the rest goes out as plain text.
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        std::optional<Color> opened;
        if (tag.substr(0, 6) == "color=") {
            std::string_view value = tag.substr(6);
            // The size test keeps a lone quote from counting as both ends.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            opened = ParseHexColor(value);
            handled = opened.has_value();
        } else if (tag == "/color") {
            // A closing tag with no colour open is left in the text, which also keeps pop_back off
            // an empty stack.
            handled = !stack.empty();
        }
        if (!handled) {
            i = close + 1;  // shown as written
            continue;
        }
        // Must run before the stack changes: the text ahead of the tag has the old colour.
        Append(out, text.substr(plainStart, i - plainStart), current());
        if (opened)
            stack.push_back(*opened);
        else
            stack.pop_back();
        i = close + 1;
        plainStart = i;
    }
    // A colour never closed runs to the end of the text.
    Append(out, text.substr(plainStart), current());
    return out;
}

}  // namespace engine::ui
