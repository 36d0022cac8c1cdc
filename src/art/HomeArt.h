// The pictures of the home screen and its popups: the backdrop scene behind the home screen,
// the profile pictures, and the icons of the home, navigation and settings buttons.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace art {

class HomeArt {
public:
    static constexpr int kIconSize = 128;
    static constexpr int kAvatarCount = 12;

    // A sunny park with hills, a lake and dominoes standing in a curve (portrait, 540x960).
    static engine::Sprite Backdrop();
    // Profile picture `id` (0 to kAvatarCount - 1); an empty sprite for any other id.
    static engine::Sprite Avatar(int id);
    static const std::vector<std::string>& IconNames();
    // An icon by name; an empty sprite, with a warning, for an unknown name.
    static engine::Sprite Icon(const std::string& name);
};

}  // namespace art
