// Rich-text colour tags: "<color=#RRGGBB>...</color>" (also #RRGGBBAA), nestable. A tag that
// does not parse is kept as plain text, the way players would otherwise never see it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace engine::ui {

struct TextSpan {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
    bool operator==(const TextSpan&) const = default;
};

class RichText {
public:
    // Splits text into runs of one colour; adjacent runs of the same colour are merged.
    static std::vector<TextSpan> Parse(std::string_view text);
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> ParseHexColor(std::string_view hex);
};

}  // namespace engine::ui
