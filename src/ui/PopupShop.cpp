// The shop's refresh on showing.
#include "ui/PopupShop.h"

#include "data/PlayerSecret.h"
#include "platform/core/GameObject.h"
#include "ui/GoldGroup.h"

namespace Kavro {

void PopupShop::Show() {
    PlayerSecret* player = PlayerData();
    if (starterPackContainer) starterPackContainer->SetActive(player && !player->starterPackBought);
    if (goldGroup) goldGroup->UpdateGold();
    BasePopup::Show();
}

void PopupShop::HideStarterPack() {
    if (starterPackContainer) starterPackContainer->SetActive(false);
}

}  // namespace Kavro
