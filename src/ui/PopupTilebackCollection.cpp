// The collection list: building its buttons, the gold and preview, and the shared tile back.
#include "ui/PopupTilebackCollection.h"

#include "art/TileBackArt.h"
#include "art/TileSkin.h"
#include "data/PlayerSecret.h"
#include "framework/Game.h"
#include "meta/CollectionCatalog.h"
#include "meta/TileBackLedger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/NavigateButton.h"
#include "ui/OpenCollectionButton.h"
#include "ui/PopupCollectionPack.h"
#include "ui/ScreenHome.h"
#include "ui/UIGroup.h"

namespace Kavro {

// Rebuilds the list of collection buttons from the catalogue when the popup opens, and refreshes
// the gold and the preview. Whether purchases are offered decides which order the list follows and
// whether the links to the shop and the city packs work. The tile back is shared state in
// art::TileSkin: SetNewDominoTexture writes it and UpdatePreview reads it. The links close an open
// collection page, then leave through a bottom bar button's NavigateButton.
void PopupTilebackCollection::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupTilebackCollection> self(this);
    SetEvent(goToShopButton.get(), [self] {
        if (self) self->GoToShop();
    });
    SetEvent(settingButton.get(), [self] {
        UIGroup* ui = self ? self->UI() : nullptr;
        if (ui && ui->popupSettingV2) ui->popupSettingV2->Show();
    });
}

const CollectionCatalog& PopupTilebackCollection::Catalog() const {
    return catalog ? *catalog : CollectionCatalog::Shared();
}

bool PopupTilebackCollection::PurchasesOffered() const {
    const Kavro::Game* game = Game();
    return game && game->activeIAP;
}

void PopupTilebackCollection::Show() {
    if (IsShow) return;
    if (goToShopButton) goToShopButton->gameObject()->SetActive(PurchasesOffered());
    UpdateGold();
    UpdatePreview();
    BuildList();
    BasePopup::Show();
}

void PopupTilebackCollection::Hide() {
    // The page is a popup of its own, so hiding the list alone would leave it open.
    if (collectionPage && collectionPage->IsShow) collectionPage->Hide();
    BasePopup::Hide();
}

void PopupTilebackCollection::BuildList() {
    for (const auto& b : allButtons) {
        if (!b) continue;
        // Out of the way at once (also for look-ups by name), freed at the end of the frame.
        b->gameObject()->SetActive(false);
        b->gameObject()->set_name("Removed");
        gameObject()->scene()->Destroy(b->gameObject());
    }
    // Both lists are emptied before the check below, so they hold no buttons due for destruction
    // even when the container or template is missing.
    allButtons.clear();
    collectionButtons.clear();
    if (!container || !buttonTemplate) return;
    const CollectionCatalog& content = Catalog();
    const auto& order =
        PurchasesOffered() ? content.collectionPacksDefault : content.collectionPacksNoIAP;
    engine::Ref<PopupTilebackCollection> self(this);
    for (size_t index : order) {
        // The order holds indexes into packs, and one past the end is skipped. With 4 packs, an
        // order of 2, 0, 7 gives buttons for packs 2 and 0 only.
        if (index >= content.packs.size()) continue;
        const CollectionPack& pack = content.packs[index];
        engine::GameObject* go =
            gameObject()->scene()->Instantiate(buttonTemplate, container.get());
        auto* button = go ? go->GetComponent<OpenCollectionButton>() : nullptr;
        if (!button) continue;
        go->set_name(std::string("Collection") +
                     std::string(CollectionTypeName(pack.collectionType)));
        go->SetActive(true);
        button->list = self;
        button->SetUpCollectionButton(pack);
        if (button->preview && !pack.collectionTileItems.empty())
            button->preview->sprite = art::TileBackArt::Icon(pack.collectionTileItems[0].tileAsset);
        allButtons.emplace_back(button);
        // CanOpen is asked after the button has been set up with its pack. collectionButtons is
        // therefore a part of allButtons, in the same order.
        if (button->CanOpen()) collectionButtons.emplace_back(button);
    }
    if (scroll) scroll->ScrollToTop();
}

void PopupTilebackCollection::UpdateGold() {
    if (const PlayerSecret* player = PlayerData(); player && goldText)
        goldText->text = std::to_string(player->gold);
}

void PopupTilebackCollection::UpdateAllProgress() {
    for (const auto& b : allButtons)
        if (b) b->UpdateProgressBar();
}

void PopupTilebackCollection::UpdatePreview() {
    if (!previewImage) return;
    // The whole sprite is reset first, so nothing but the new texture carries over into the
    // preview.
    previewImage->sprite = {};
    previewImage->sprite.texture = art::TileSkin::back();
}

void PopupTilebackCollection::SetNewDominoTexture(
    std::shared_ptr<const engine::Texture2D> texture) {
    art::TileSkin::SetBack(std::move(texture));
}

void PopupTilebackCollection::ApplyEquippedBack() {
    // As a static method this has no popup to ask, so it reads the record from the pool and uses
    // the shared catalogue, even if an instance has its own `catalog`.
    const PlayerSecret* player = Pool::Get<PlayerSecret>();
    if (!player) return;
    const CollectionCatalog::Found found =
        TileBackLedger::EquippedBack(*player, CollectionCatalog::Shared());
    // When no equipped back is found, null is passed on, which puts the default back on the tiles.
    SetNewDominoTexture(found ? art::TileBackArt::Get(found.item->tileAsset) : nullptr);
}

void PopupTilebackCollection::GoToShop() {
    UIGroup* ui = UI();
    if (!PurchasesOffered() || !ui || !ui->shopButton) return;
    if (collectionPage && collectionPage->IsShow) collectionPage->Hide();
    if (auto* nav = ui->shopButton->GetComponent<NavigateButton>()) nav->OnShowScreen();
}

void PopupTilebackCollection::GoToCityPack(bool rome) {
    UIGroup* ui = UI();
    if (!PurchasesOffered() || !ui || !ui->homeButton) return;
    if (collectionPage && collectionPage->IsShow) collectionPage->Hide();
    auto* nav = ui->homeButton->GetComponent<NavigateButton>();
    if (!nav) return;
    // The callback keeps only the city choice and looks up the UI group and home screen when it
    // runs, so it does not rely on this popup still existing.
    nav->OnShowScreen([rome] {
        const UIGroup* group = Pool::Get<UIGroup>();
        auto* home = group ? dynamic_cast<ScreenHome*>(group->ScreenHome()) : nullptr;
        if (!home) return;
        engine::ui::Button* pack =
            rome ? home->romeIAPPackBtn.get() : home->newyorkIAPPackBtn.get();
        // Invoke calls the listeners directly, even for a button the player cannot see, so a pack
        // button that is not active on the home screen is left alone.
        if (pack && pack->gameObject()->activeInHierarchy()) pack->onClick.Invoke();
    });
}

}  // namespace Kavro
