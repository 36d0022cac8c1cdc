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

    // A sunny park with hills, a lake and dominoes standing in a curve (portrait, 540x960),
    // in kBackdropTiles x kBackdropTiles pieces (row 0 at the top), each small enough to share
    // a texture page with the other art.
    static constexpr int kBackdropTiles = 2;
    static engine::Sprite Backdrop(int column, int row);
    // Profile picture `id` (0 to kAvatarCount - 1); an empty sprite for any other id.
    static engine::Sprite Avatar(int id);
    static const std::vector<std::string>& IconNames();
    // An icon by name, in a dark outline; an empty sprite, with a warning, for an unknown
    // name. `onDarkBar` adds a light ring round the outline, for the dark navigation bar.
    static engine::Sprite Icon(const std::string& name, bool onDarkBar = false);
};

}  // namespace art
