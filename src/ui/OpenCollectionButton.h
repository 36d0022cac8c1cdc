// One collection's button in the collection list: its name, its progress, its reward, and the
// page it opens; or the look of a collection still to come.
#pragma once

#include <array>

#include "meta/CollectionPack.h"
#include "platform/core/Ref.h"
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

class PopupTilebackCollection;

class OpenCollectionButton : public ScreenBehaviour {
public:
    const CollectionPack* collectionPack = nullptr;
    CollectionValues collectionValues;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> collectionBG, nameBar, progressFill, preview;
    // One name text per outline colour, in FontOutlineColor order.
    std::array<engine::Ref<engine::ui::Text>, 4> nameTexts;
    engine::Ref<engine::GameObject> progressBar, comingSoonText;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Button> progressRewardBtn;
    engine::Ref<engine::GameObject> rewardAvailableNoti;
    engine::Ref<PopupTilebackCollection> list;

    void SetUpCollectionButton(const CollectionPack& pack);
    void UpdateProgressBar();
    void OnOpenCollection(bool doShow);
    // Hands the page's reward to the chest panel; the claim is recorded when it pays.
    void ClaimReward();
    bool CanOpen() const;
};

}  // namespace Kavro
