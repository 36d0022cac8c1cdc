// A pack card: shows a product's price and a buy button, asks the purchase service for the
// product, and reacts when it succeeds (the success popup) or fails (the fail popup). The goods
// themselves are paid by the purchase controller before the card hears of the success.
//
// Kinds differ in when they are offered and what a success marks as bought: a plain currency
// pack (`Kind::Currency`), the one-time starter pack (`Kind::Starter`, offered until
// `starterPackBought`), and the ad-removal offers, each a subclass (RemoveAdsPackUI,
// RemoveAdsBundlePackUI, DiscountPackUI). One-time offers are marked bought when the player
// closes the success popup.
#pragma once

#include <functional>
#include <string>

#include "framework/EventDispatcher.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Kavro {

class PopupShop;
class ScreenHome;

class IapPackUI : public _BaseBehaviour {
public:
    enum class Kind { Currency, Starter };

    Kind kind = Kind::Currency;
    std::string id;
    engine::Ref<engine::ui::Text> txtPrice;
    engine::Ref<engine::ui::Button> btnBuy;
    // Shown instead of the buy button once a one-time offer is bought (may be none).
    engine::Ref<engine::GameObject> groupPurchased;
    std::string m_Position;
    std::function<void()> onPurchaseSuccess, onPurchaseFail;

    virtual bool IsAvailable() const;
    virtual void UpdateUi();
    virtual void OnPurchaseSuccess();
    void OnPurchaseFail();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void BaseSuccess();
    // Shows the success popup for this card's product; `onClose` runs when the player closes it
    // (at once when there is no popup).
    void CelebrateThen(std::function<void()> onClose);
    // The buy button with its price, or the bought group.
    void ShowBuy(bool buyShown, bool boughtShown);
    // What every one-time offer's success does besides its own flag: the home screen's no-ads
    // button goes, and so does the no-ads popup.
    void AfterAdsOffer();
    void Save();
    PopupShop* Shop() const;
    ScreenHome* Home() const;

private:
    void Listen(bool on);

    bool m_Wired = false;
    bool m_Listening = false;
    _GAME::Scripts::Extensions::EventDispatcher::ListenerHandle m_OnSuccess = 0, m_OnFail = 0;
};

}  // namespace Kavro
