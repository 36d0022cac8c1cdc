// The shop: the gold counter, a banner, and a scrolling list of pack cards: the starter pack
// first while it is on offer, the ad-removal offers, then the currency packs. It slides in from
// the right beside home, from the bottom bar's shop tab, the home shop button and the
// collection page, and rearranges its one-time offers as they are bought.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace Kavro {

class DiscountPackUI;
class GoldGroup;
class RemoveAdsBundlePackUI;
class RemoveAdsPackUI;

class PopupShop : public BasePopup {
public:
    engine::Ref<engine::GameObject> starterPackContainer;
    engine::Ref<GoldGroup> goldGroup;
    engine::Ref<RemoveAdsBundlePackUI> noAdsBundle;
    engine::Ref<DiscountPackUI> discountBundle;
    engine::Ref<RemoveAdsPackUI> noAdsPack;
    engine::Ref<engine::ui::ScrollRect> scrollBar;
    engine::Ref<engine::ui::RectTransform> banner;
    engine::Vector2 bannerStartPos, bannerRestPos;

    static constexpr float kStarterHideDelay = 1.0f;
    static constexpr float kDiscountShowDelay = 0.5f;
    static constexpr float kRearrangeSeconds = 0.5f;

    // Ignored while already shown.
    void Show() override;
    // Which one-time offers are on the list, and their looks.
    void UpdateCards();
    // After the starter pack is bought: a second later its card shrinks away.
    void HideStarterPack();
    // After ads are removed: half a second later the no-ads bundle shrinks away and the
    // discount bundle grows in its place.
    void ShowDiscountBundle();
    void OnDestroy() override;

protected:
    engine::TweenPtr OpenAnimation() override;
    engine::TweenPtr CloseAnimation() override;

private:
    void SwapInDiscount();
    float Width() const;
    engine::ui::RectTransform* Panel() const;
};

}  // namespace Kavro
