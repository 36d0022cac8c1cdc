// The pieces every pack card is built from (UiShopScene.cpp), shared by the shop, the no-ads
// popup and the city-pack popup.
#pragma once

#include <string>

#include "platform/ui/UINode.h"

namespace Kavro {
class IapPackUI;
}

namespace scene {

// The green price button of `pack`, with its price text, under `card`: set as the card's buy
// button and price. Anchor and place it after.
engine::ui::UINode PriceButton(engine::Transform* card, Kavro::IapPackUI* pack, float width,
                               float height, float textSize);

}  // namespace scene
