// The pieces every pack card is built from (UiShopScene.cpp), shared by the shop, the no-ads
// popup, the city-pack popup and the collection pages.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/ui/UINode.h"

namespace Kavro {
class IapPackUI;
}

namespace scene {

// The green price button of `pack`, with its price text, under `card`: set as the card's buy
// button and price. Anchor and place it after.
engine::ui::UINode PriceButton(engine::Transform* card, Kavro::IapPackUI* pack, float width,
                               float height, float textSize);

// What a pack card shows: the product it sells, its name, contents, icon and colour.
struct CardOffer {
    const char* id;
    const char* title;
    const char* contents;
    const char* icon;
    engine::Color colour;
};
// A pack card: a coloured strip with the product's icon ("IconDisc/Icon"), its name ("Title")
// and contents ("Contents"), and a price button ("btnBuy/txtPrice"), anchored at the top of
// `parent`, `y` below it. Its kind is Currency until set otherwise.
Kavro::IapPackUI* PackCard(engine::Transform* parent, const std::string& name,
                           const CardOffer& offer, float y, float height);

}  // namespace scene
