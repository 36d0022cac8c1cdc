// The shop: the gold counter and the pack cards, the starter pack first while it is on offer.
// It opens full screen beside home, from the bottom bar's shop tab and the home shop button.
#pragma once

#include "platform/core/Ref.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
}

namespace Kavro {

class GoldGroup;

class PopupShop : public BasePopup {
public:
    engine::Ref<engine::GameObject> starterPackContainer;
    engine::Ref<GoldGroup> goldGroup;

    void Show() override;
    // After the starter pack is bought: its card leaves the shop.
    void HideStarterPack();
};

}  // namespace Kavro
