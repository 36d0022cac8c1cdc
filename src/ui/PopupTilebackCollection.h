// The collection list, opened from the bottom bar: one button per collection with its
// progress, the gold, a preview of the back in use, and the page popup its buttons open.
// It also owns the shared tile back: equipping here changes every tile at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "ui/BasePopup.h"

namespace engine {
class Texture2D;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace Kavro {

class CollectionCatalog;
class CollectionTileItem;
class OpenCollectionButton;
class PopupCollectionPack;

class PopupTilebackCollection : public BasePopup {
public:
    // The cell shown as equipped on the open page, or none.
    static inline engine::Ref<CollectionTileItem> CurrentEquippedTile;

    // The buttons of the collections that have a page, in list order.
    std::vector<engine::Ref<OpenCollectionButton>> collectionButtons;
    // Every button of the list, pages or not.
    std::vector<engine::Ref<OpenCollectionButton>> allButtons;
    int32_t CurrentPageIndex = 1;
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::ui::ScrollRect> scroll;
    engine::Template buttonTemplate;
    engine::Ref<engine::ui::Text> goldText;
    engine::Ref<engine::ui::Image> previewImage;
    engine::Ref<engine::ui::Button> settingButton, goToShopButton;
    engine::Ref<PopupCollectionPack> collectionPage;
    // The content; the shared catalogue unless a test sets another.
    std::shared_ptr<const CollectionCatalog> catalog;

    void Awake() override;
    void Show() override;
    // Also closes the page opened from the list.
    void Hide() override;
    void UpdateGold();
    void UpdateAllProgress();
    void UpdatePreview();
    const CollectionCatalog& Catalog() const;

    // Puts a texture on the shared tile back (null: the default back).
    static void SetNewDominoTexture(std::shared_ptr<const engine::Texture2D> texture);
    // Puts the record's back in use on the tiles; at start and after a restart.
    static void ApplyEquippedBack();
    // Goes to the shop through the bottom bar, when purchases are offered.
    void GoToShop();
    // Goes home and opens the city pack there, when purchases are offered.
    void GoToCityPack(bool rome);
    bool PurchasesOffered() const;

private:
    void BuildList();
};

}  // namespace Kavro
