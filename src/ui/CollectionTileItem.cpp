// A page cell's state and its action button.
#include "ui/CollectionTileItem.h"

#include "art/TileBackArt.h"
#include "data/DataController.h"
#include "data/PlayerSecret.h"
#include "data/Wallet.h"
#include "meta/CollectionCatalog.h"
#include "meta/TileBackLedger.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/PopupCollectionPack.h"
#include "ui/PopupTilebackCollection.h"

namespace Kavro {
namespace {

// SetUpItem fills a cell from its catalogue entry and the player's data, and from then on
// Equipped, Bought and Locked decide what it shows. UpdateInteractButton gives the one button its
// caption and its action: buy with gold, equip, or go to a pack. A gold purchase ends in
// OnEquipItem, which also updates the ledger, the tile texture and the preview. The static
// CurrentEquippedTile, shared by all cells, lets the newly equipped cell reset the one before it.
void SetOn(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void CollectionTileItem::SetUpItem(const CollectionTileItemAsset* item, CollectionType type) {
    asset = item;
    collectionType = type;
    // Cleared first so that a cell set up again for another back carries nothing over.
    Equipped = Bought = false;
    PlayerSecret* player = PlayerData();
    // Without an entry or player data the cell becomes an empty locked one, with an empty id and
    // no button.
    if (!item || !player) {
        id.clear();
        Locked = true;
        if (normalIcon) normalIcon->gameObject()->SetActive(false);
        if (equippedIcon) equippedIcon->gameObject()->SetActive(false);
        if (interactButton) interactButton->gameObject()->SetActive(false);
        SetOn(tickIcon, false);
        SetOn(equippedText, false);
        SetLockedLook(true);
        return;
    }
    id = CollectionCatalog::TileBackId(type, *item);
    TileItemData& data = TileBackLedger::EnsureEntry(*player, id);
    // Both records must agree: the entry's own flag and the player's current id.
    Equipped = data.isEquipped && player->currentEquippedTileID == id;
    Bought = TileBackLedger::IsOwned(*player, type, *item);
    const engine::Sprite icon = art::TileBackArt::Icon(item->tileAsset);
    if (normalIcon) normalIcon->sprite = icon;
    if (equippedIcon) equippedIcon->sprite = icon;
    if (item->isUnlockDefault) {
        // The save is requested only the first time, so laying the page out again asks for none.
        if (!data.isBought) {
            data.isBought = true;
            DataController::RequestSave();
        }
        // With no back in use yet, the first default back laid out becomes the one in use.
        if (!player->currentEquippedTileID || player->currentEquippedTileID->empty())
            Equipped = true;
    }
    Locked = item->isComingSoon;
    // Comes before the equipping below, which hides the button; while the back stays equipped the
    // button is ready but out of sight.
    UpdateInteractButton();
    if (Equipped && !Locked)
        OnEquipItem();
    else
        SetUnequippedLook();
    SetLockedLook(Locked);
}

// Shows the given caption and hides the others; null hides them all.
void CollectionTileItem::ShowCaption(engine::ui::Text* caption) {
    for (const auto& t :
         {interactButtonEquipText, interactButtonBuyIAPText, interactButtonBuyCoinText})
        if (t) t->gameObject()->SetActive(t.get() == caption);
}

void CollectionTileItem::UpdateInteractButton() {
    if (!asset || !interactButton) return;
    engine::Ref<CollectionTileItem> self(this);
    const bool soldForMoney = asset->buyIAP;
    auto setLook = [&](const engine::Sprite& sprite, engine::ui::Text* caption) {
        if (interactButtonImage) interactButtonImage->sprite = sprite;
        ShowCaption(caption);
    };
    // Gold is tested first, so an unowned back sold for both gold and money offers its gold price.
    if (asset->buyWithGold && !Bought) {
        setLook(buyButtonSprite, interactButtonBuyCoinText.get());
        if (interactButtonBuyCoinText)
            interactButtonBuyCoinText->text = std::to_string(asset->goldAmt);
        SetEvent(interactButton.get(), [self] {
            if (self) self->OnBuyItemWithGold();
        });
    } else if (!soldForMoney || Bought) {
        setLook(equipButtonSprite, interactButtonEquipText.get());
        SetEvent(interactButton.get(), [self] {
            if (self) self->OnEquipItem();
        });
    } else {
        setLook(buyButtonSprite, interactButtonBuyIAPText.get());
        // Copied so that the click handler does not depend on which asset the cell holds by then.
        const IAPTileAsset pack = asset->IAPTileAsset;
        SetEvent(interactButton.get(), [self, pack] {
            // The click comes later, when the cell, its page or the list may be gone.
            if (!self || !self->page || !self->page->list) return;
            PopupTilebackCollection* list = self->page->list.get();
            // Rome and New York come with their city packs at home; the shop sells no pack
            // of backs, so the others are bought from here, like the page's card.
            if (pack == IAPTileAsset::Rome || pack == IAPTileAsset::US)
                list->GoToCityPack(pack == IAPTileAsset::Rome);
            else if (!self->page->BuyPack(pack))
                list->GoToShop();
        });
    }
}

void CollectionTileItem::OnEquipItem() {
    PlayerSecret* player = PlayerData();
    // Only a back the player owns can be put on the tiles.
    if (!asset || !player || Locked || !Bought) return;
    Equipped = true;
    if (normalIcon) normalIcon->gameObject()->SetActive(false);
    if (equippedIcon) equippedIcon->gameObject()->SetActive(true);
    if (bgImage && equippedBGSprite.valid()) bgImage->sprite = equippedBGSprite;
    SetOn(tickIcon, true);
    SetOn(equippedText, true);
    if (interactButton) interactButton->gameObject()->SetActive(false);
    PopupTilebackCollection::SetNewDominoTexture(art::TileBackArt::Get(asset->tileAsset));
    // The previous cell is reset only when it shows another back; a different cell with the same
    // id keeps its equipped look.
    CollectionTileItem* previous = PopupTilebackCollection::CurrentEquippedTile.get();
    if (previous && previous != this && previous->id != id) {
        previous->Equipped = false;
        previous->SetUnequippedLook();
        PopupTilebackCollection::CurrentEquippedTile = nullptr;
    }
    // Every other entry stops being equipped in the same step.
    TileBackLedger::Equip(*player, id);
    // Set only after the previous cell has been dealt with, since this overwrites the reference to
    // it.
    PopupTilebackCollection::CurrentEquippedTile = engine::Ref<CollectionTileItem>(this);
    if (page && page->list) page->list->UpdatePreview();
}

// Also decides whether the button is seen, from Locked and Bought, so both must be up to date
// before the call.
void CollectionTileItem::SetUnequippedLook() {
    if (normalIcon) normalIcon->gameObject()->SetActive(asset != nullptr);
    if (equippedIcon) equippedIcon->gameObject()->SetActive(false);
    if (bgImage && normalBGSprite.valid()) bgImage->sprite = normalBGSprite;
    SetOn(tickIcon, false);
    SetOn(equippedText, false);
    // A back only money buys has nothing to offer while purchases are not: no button.
    const bool moneyOnly = asset && asset->buyIAP && !asset->buyWithGold && !Bought;
    const bool offered = page && page->list && page->list->PurchasesOffered();
    if (interactButton)
        interactButton->gameObject()->SetActive(asset != nullptr && !Locked &&
                                                (!moneyOnly || offered));
}

void CollectionTileItem::OnBuyItemWithGold() {
    PlayerSecret* player = PlayerData();
    if (!asset || !player || Locked) return;
    // A refusal can have other causes than the price, so the gold is checked separately before the
    // player is sent to the shop.
    if (!TileBackLedger::BuyWithGold(*player, collectionType, *asset)) {
        // Short of gold: the shop sells more, when purchases are offered.
        if (!Wallet::CanAfford(*player, asset->goldAmt) && page && page->list)
            page->list->GoToShop();
        return;
    }
    // Must be set before the next calls: UpdateInteractButton then picks the equip action, and
    // OnEquipItem returns early for a back that is not bought.
    Bought = true;
    UpdateInteractButton();
    if (page) {
        page->UpdateProgressBar();
        page->UpdateGold();
    }
    OnEquipItem();
}

// Locking hides the button, but unlocking does not bring it back; that is left to
// SetUnequippedLook.
void CollectionTileItem::SetLockedLook(bool locked) {
    SetOn(lockGroup, locked);
    SetOn(unlockGroup, !locked);
    if (locked && bgImage && normalBGSprite.valid()) bgImage->sprite = normalBGSprite;
    if (locked && interactButton) interactButton->gameObject()->SetActive(false);
}

}  // namespace Kavro
