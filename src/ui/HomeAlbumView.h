// The album as the home screen shows it: a reduced view of the current picture in the home
// screen's album slot, and the album collection that the album button opens. This base shows
// the current album's number and the ink waiting to be spent; the album itself overrides it.
#pragma once

#include <cstdint>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Kavro {

class HomeAlbumView : public _BaseBehaviour {
public:
    engine::Ref<engine::ui::Text> titleText, bodyText;
    // The collection panel and its continue button (which brings the home elements back).
    engine::Ref<engine::GameObject> collectionPanel;
    engine::Ref<engine::ui::Button> continueButton;

    // Fills the slot for the player's current album.
    virtual void ShowAlbumOnHome();
    // Opens the album collection over the home screen.
    virtual void ShowCollection();
    virtual void HideCollection();
    virtual int32_t AlbumCount() const;

    void Awake() override;
};

}  // namespace Kavro
