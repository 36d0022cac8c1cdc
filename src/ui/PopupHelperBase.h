// A helper's buy popup: a bundle of the helper for gold, at a price that rises with each use
// in the level, or for watching a rewarded ad.
#pragma once

#include <functional>
#include <string>

#include "data/Helper.h"
#include "ui/BasePopup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Kavro {

class PopupHelperBase : public BasePopup {
public:
    engine::Ref<engine::ui::Button> buyGold;
    engine::Ref<engine::ui::Button> buyAds;
    engine::Ref<engine::ui::Text> goldText;
    bool m_IsShowHandTut = false;
    int32_t goldCostBuyHelper = 0;
    std::function<void()> actionBuyHelper;
    std::string sfaEventName;

    void Awake() override;
    void Show() override;
    virtual void OnBuyGoldClick();
    virtual void OnBuyAdsClick();
    virtual void UpdateUi();

protected:
    // What the subclass sells and how many at a time; its price and ad placement come from
    // the helper table.
    PopupHelperBase(HelperKind kind, int32_t grant);
    // How often the helper was used in this level (the price rises with each use).
    virtual int32_t UsesThisLevel() = 0;

private:
    void AfterPurchase();
    void Grant();

    HelperKind m_Kind;
    int32_t m_Grant;
};

}  // namespace Kavro
