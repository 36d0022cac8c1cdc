// Profile popup: name editing and the picture grid.
#include "ui/PopupProfile.h"

#include "data/DataController.h"
#include "data/PlayerName.h"
#include "data/PlayerSecret.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "ui/ScreenHome.h"
#include "ui/UIGroup.h"

namespace Kavro {

// Lets the player edit the name and pick a picture, writing each choice to the player's record and
// requesting a save. Show first repairs and loads the record through SetupData, then rebuilds the
// picture buttons, and only then opens the popup. Edits come back through OnNameEdited and picture
// presses through OnClickNewIcon. oldName holds the last good name, which a refused entry falls
// back to.
void PopupProfile::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupProfile> self(this);
    if (playerNameInputField)
        playerNameInputField->onEndEdit.AddListener([self](const std::string& typed) {
            if (self) self->OnNameEdited(typed);
        });
    SetEvent(editNameButton.get(), [self] {
        if (self && self->playerNameInputField) self->playerNameInputField->ActivateInputField();
    });
}

void PopupProfile::Show() {
    SetupData();
    CreateAllImage();
    BasePopup::Show();
}

void PopupProfile::SetupData() {
    InClose = false;
    UpdatePlayerDataIcon();
    PlayerSecret* player = PlayerData();
    if (!player) return;
    // An empty saved name is not reported as bad; GetUserName below deals with it, as it does
    // after the clearing here.
    if (!player->playerProfileName.empty() && !PlayerName::IsValid(player->playerProfileName)) {
        engine::Log::Warning(
            "the saved player name is not a name a player could type; a new one "
            "is given");
        player->playerProfileName.clear();
        DataController::RequestSave();
    }
    // Read after the check, so a refused saved name can never become the fallback.
    oldName = player->GetUserName();
    if (playerNameInputField) playerNameInputField->set_text(oldName);
}

void PopupProfile::CreateAllImage() {
    // Out of the way at once, freed at the end of the frame.
    for (const auto& button : listBtnIcon) {
        if (!button) continue;
        button->gameObject()->SetActive(false);
        gameObject()->scene()->Destroy(button->gameObject());
    }
    listBtnIcon.clear();
    if (!avatarExample || !frameContaint) return;
    engine::Ref<PopupProfile> self(this);
    for (size_t i = 0; i < listIconImage.size(); ++i) {
        engine::GameObject* copy =
            gameObject()->scene()->Instantiate(avatarExample, frameContaint.get());
        auto* button = copy ? copy->GetComponent<engine::ui::Button>() : nullptr;
        if (!button) continue;
        copy->set_name("Avatar" + std::to_string(i));
        // Only the first child that has an image gets the picture; later images in the template
        // keep their own.
        for (const auto& child : copy->transform()->children()) {
            if (auto* image = child->GetComponent<engine::ui::Image>()) {
                image->sprite = listIconImage[i];
                break;
            }
        }
        copy->SetActive(true);
        // The index in listIconImage is what gets saved as the player's picture, so reordering
        // that list would change the pictures players have already chosen.
        const int id = static_cast<int>(i);
        button->onClick.AddListener([self, id] {
            if (self) self->OnClickNewIcon(id);
        });
        listBtnIcon.emplace_back(button);
    }
}

// Also repairs the record: an id outside the list is set to 0 and saved. With 10 pictures, ids 0
// to 9 are kept and 10 becomes 0. Without a player the first picture is shown and nothing is
// saved.
engine::Sprite PopupProfile::UpdatePlayerDataIcon() {
    PlayerSecret* player = PlayerData();
    // Must come first, since even the fallback id 0 needs one picture to exist.
    if (listIconImage.empty()) {
        engine::Log::Warning("the profile popup has no pictures to show");
        return {};
    }
    int id = player ? player->playerProfileIconId : 0;
    if (id < 0 || id >= static_cast<int>(listIconImage.size())) {
        engine::Log::Warning("profile picture " + std::to_string(id) +
                             " does not exist; the first picture is shown");
        id = 0;
        if (player) {
            player->playerProfileIconId = 0;
            DataController::RequestSave();
        }
    }
    const engine::Sprite& picture = listIconImage[static_cast<size_t>(id)];
    if (playerIcon) playerIcon->sprite = picture;
    return picture;
}

void PopupProfile::OnClickNewIcon(int id) {
    PlayerSecret* player = PlayerData();
    if (!player) return;
    // Stored before the redraw because UpdatePlayerDataIcon takes the id from the record, not from
    // an argument.
    player->playerProfileIconId = id;
    DataController::RequestSave();
    UpdatePlayerDataIcon();
    if (auto* home = Pool::Get<ScreenHome>()) home->UpdatePlayerProfile();
}

void PopupProfile::OnNameEdited(const std::string& typed) {
    PlayerSecret* player = PlayerData();
    if (!player) return;
    // A field limit of 0 or less does not count as a limit; the general maximum applies instead.
    const int limit = playerNameInputField && playerNameInputField->characterLimit > 0
                          ? playerNameInputField->characterLimit
                          : PlayerName::MAX_LENGTH;
    const auto name = PlayerName::Accept(typed, limit);
    player->playerProfileName = name ? *name : oldName;
    // An accepted name becomes the new fallback: after "Ann" is accepted, a refused entry brings
    // back "Ann".
    oldName = player->playerProfileName;
    // Written back so the field shows the name as stored, which may differ from what was typed.
    if (playerNameInputField) playerNameInputField->set_text(player->playerProfileName);
    DataController::RequestSave();
}

}  // namespace Kavro
