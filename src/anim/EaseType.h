// The game's ease names. They match the tweening library's ease names one to one; a shortcut
// converts an EaseType to the library's ease of the same name.
#pragma once

#include <string_view>

#include "platform/tween/Ease.h"

namespace Kavro {

enum class EaseType : int {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};

// "OutQuad" for EaseType::OutQuad; "Unset" for a value outside the list.
std::string_view EaseTypeName(EaseType ease);
// The library ease of the same name; a value outside the list gives the library default.
engine::Ease ToLibraryEase(EaseType ease);

}  // namespace Kavro
