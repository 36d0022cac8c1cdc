// Converting the game's ease names to the library's: the two lists are the same names in the
// same order, so the library's one name table serves both.
#include "anim/EaseType.h"

namespace Kavro {

namespace {

constexpr int kLast = static_cast<int>(EaseType::InOutFlash);
static_assert(static_cast<int>(engine::Ease::InOutFlash) == kLast &&
                  static_cast<int>(engine::Ease::OutBack) == static_cast<int>(EaseType::OutBack),
              "the game's ease list follows the library's");

}  // namespace

std::string_view EaseTypeName(EaseType ease) {
    const int i = static_cast<int>(ease);
    return engine::Easing::Name(i >= 0 && i <= kLast ? static_cast<engine::Ease>(i)
                                                     : engine::Ease::Unset);
}

engine::Ease ToLibraryEase(EaseType ease) {
    return engine::Easing::FromName(EaseTypeName(ease)).value_or(engine::Ease::Unset);
}

}  // namespace Kavro
