// The player's name and picture: a name field (an empty or refused entry brings the old name
// back) and a grid of pictures, rebuilt at every opening, whose press makes it the player's.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "ui/BasePopup.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Image;
class InputField;
}  // namespace engine::ui

namespace Kavro {

class PopupProfile : public BasePopup {
public:
    // A picture button: a button whose first child image shows the picture.
    engine::Template avatarExample;
    engine::Ref<engine::ui::Button> editNameButton;
    engine::Ref<engine::ui::Image> playerIcon;
    std::vector<engine::Sprite> listIconImage;
    std::vector<engine::Ref<engine::ui::Button>> listBtnIcon;
    engine::Ref<engine::Transform> frameContaint;
    engine::Ref<engine::ui::InputField> playerNameInputField;
    std::string oldName;
    bool InClose = false;

    void Awake() override;
    void Show() override;
    void SetupData();
    void CreateAllImage();
    // Shows the player's picture and returns it (the home screen shows it too).
    engine::Sprite UpdatePlayerDataIcon();
    void OnClickNewIcon(int id);
    // The name field's end of editing.
    void OnNameEdited(const std::string& typed);
};

}  // namespace Kavro
