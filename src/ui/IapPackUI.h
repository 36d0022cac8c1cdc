// A pack card: shows a product's price and a buy button, asks the purchase service for the
// product, and reacts when it succeeds (the success popup) or fails (the fail popup). The goods
// themselves are paid by the purchase controller before the card hears of the success.
//
// Kinds differ in when they are offered and what a success marks as bought: a plain currency
// pack (`Kind::Currency`), and the one-time starter pack (`Kind::Starter`, offered until
// `starterPackBought`, which the success popup's close sets).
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

    bool IsAvailable() const;
    void UpdateUi();
    void OnPurchaseSuccess();
    void OnPurchaseFail();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BaseSuccess();
    void Listen(bool on);

    bool m_Wired = false;
    bool m_Listening = false;
    _GAME::Scripts::Extensions::EventDispatcher::ListenerHandle m_OnSuccess = 0, m_OnFail = 0;
};

}  // namespace Kavro
