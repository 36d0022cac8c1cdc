// The album's pieces of the scene, shared by the home screen that holds the album view.
#pragma once

#include <string>

namespace engine {
class Transform;
}
namespace Kavro {
class ClaimBonusRewardPanel;
class ScreenHome;
}  // namespace Kavro

namespace scene {

// The album view under the home screen's root, with its own chest panel.
Kavro::ClaimBonusRewardPanel* AddAlbumView(engine::Transform* screenRoot,
                                           Kavro::ScreenHome* screen);
// A chest reward panel under `parent`, hidden.
Kavro::ClaimBonusRewardPanel* BuildRewardPanel(engine::Transform* parent, const std::string& name);

}  // namespace scene
