// One collection page: the grid of its tile backs (padded to whole rows with locked cells),
// its progress and reward, the page number and arrows to the neighbouring pages, and a card
// selling the page's money pack of backs while one is still to buy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/CollectionPack.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace Kavro {

class CollectionTileItem;
class IapPackUI;
class OpenCollectionButton;
class PopupTilebackCollection;

class PopupCollectionPack : public BasePopup {
public:
    static constexpr int32_t kColumns = 3;
    // The grid's distance from the page's bottom edge: clear of the arrows, and with the card.
    static constexpr float kGridBottom = 150, kGridBottomWithCard = 315;

    CollectionValues collectionValues;
    engine::Ref<OpenCollectionButton> CollectionParent;
    engine::Ref<PopupTilebackCollection> list;
    int32_t minItemCount = 9;
    engine::Ref<engine::Transform> grid;
    engine::Template cellTemplate;
    std::vector<engine::Ref<CollectionTileItem>> cells;
    engine::Ref<engine::ui::Image> progressFill;
    engine::Ref<engine::ui::Text> progressText, pageText, titleText, goldText;
    engine::Ref<engine::ui::Button> progressRewardBtn, btnLeft, btnRight;
    engine::Ref<engine::GameObject> rewardAvailableNoti;
    engine::Ref<engine::ui::ScrollRect> scroll;
    engine::Ref<engine::ui::RectTransform> gridView;
    // The pack card, its picture of a back and its two lines.
    engine::Ref<IapPackUI> iapPack;
    engine::Ref<engine::ui::Image> iapPackIcon;
    engine::Ref<engine::ui::Text> iapPackTitle, iapPackContents;
    // The pack the card sells now (None: the card is hidden).
    IAPTileAsset cardPack = IAPTileAsset::None;

    void Awake() override;
    void Show() override;
    void Hide() override;
    void UpdatePopupContent(const CollectionValues& values);
    void UpdateProgressBar();
    void UpdateGold();
    void MoveLeftPage();
    void MoveRightPage();
    void UpdateArrows();
    const CollectionPack* Pack() const;
    // Asks the purchase service for the product selling that pack; false when none does.
    bool BuyPack(IAPTileAsset pack);
    // Shows the card for the first pack of this page still to buy, or hides it.
    void UpdatePackCard();

private:
    void SpawnCollectionItems();
    void OnPurchaseResult(bool success);
    void HideCard(float delay);
    void MakeRoomForCard(bool card);
};

}  // namespace Kavro
