// One cell of a collection page: a tile back's icon with its state (owned, in use, locked)
// and the action button that buys or equips it; or an empty locked cell that pads the grid.
#pragma once

#include <string>

#include "data/CollectionType.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "ui/ScreenBehaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Kavro {

struct CollectionTileItemAsset;
struct TileItemData;
class PopupCollectionPack;

class CollectionTileItem : public ScreenBehaviour {
public:
    bool Equipped = false, Locked = false, Bought = false;
    std::string id;
    CollectionType collectionType = CollectionType::Halloween;
    const CollectionTileItemAsset* asset = nullptr;

    engine::Sprite normalBGSprite, equippedBGSprite, equipButtonSprite, buyButtonSprite;
    engine::Ref<engine::ui::Image> bgImage, normalIcon, equippedIcon;
    engine::Ref<engine::GameObject> tickIcon, lockGroup, unlockGroup, equippedText;
    engine::Ref<engine::ui::Button> interactButton;
    engine::Ref<engine::ui::Image> interactButtonImage;
    // The captions of the action button: equip, money price, gold price.
    engine::Ref<engine::ui::Text> interactButtonEquipText, interactButtonBuyIAPText,
        interactButtonBuyCoinText;
    engine::Ref<PopupCollectionPack> page;

    // Without an asset the cell is an empty, locked filler.
    void SetUpItem(const CollectionTileItemAsset* item, CollectionType type);
    void UpdateInteractButton();
    void OnEquipItem();
    void OnBuyItemWithGold();
    // The look without the equipped marks (another back is in use).
    void SetUnequippedLook();

private:
    void SetLockedLook(bool locked);
    void ShowCaption(engine::ui::Text* caption);
};

}  // namespace Kavro
