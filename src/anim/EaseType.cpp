// Converting the game's ease names to the library's, by name.
#include "anim/EaseType.h"

#include <array>

namespace Kavro {

namespace {

constexpr std::array<std::string_view, 36> kNames = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
};

}  // namespace

std::string_view EaseTypeName(EaseType ease) {
    const auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

engine::Ease ToLibraryEase(EaseType ease) {
    return engine::Easing::FromName(EaseTypeName(ease)).value_or(engine::Ease::Unset);
}

}  // namespace Kavro
