// A helper's buy popup: a bundle of the helper for gold, at a price that rises with each use
// in the level, or for watching a rewarded ad.
#pragma once

#include <functional>
#include <string>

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

    // Price base + uses this level x price step.
    static int32_t Price(int32_t base, int32_t step, int32_t usesThisLevel);

protected:
    // What the subclass sells: its price base and step, and how often it was used this level.
    virtual int32_t PriceBase() = 0;
    virtual int32_t PriceStep() = 0;
    virtual int32_t UsesThisLevel() = 0;

private:
    void AfterPurchase();
};

}  // namespace Kavro
