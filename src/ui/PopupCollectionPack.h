// One collection page: the grid of its tile backs (padded to whole rows with locked cells),
// its progress and reward, the page number and arrows to the neighbouring pages.
#pragma once

#include <cstdint>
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
class Text;
}  // namespace engine::ui

namespace Kavro {

class CollectionTileItem;
class OpenCollectionButton;
class PopupTilebackCollection;

class PopupCollectionPack : public BasePopup {
public:
    static constexpr int32_t kColumns = 3;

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

    void Awake() override;
    void Hide() override;
    void UpdatePopupContent(const CollectionValues& values);
    void UpdateProgressBar();
    void UpdateGold();
    void MoveLeftPage();
    void MoveRightPage();
    void UpdateArrows();
    const CollectionPack* Pack() const;

private:
    void SpawnCollectionItems();
};

}  // namespace Kavro
