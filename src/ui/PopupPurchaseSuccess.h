// Celebrates a purchase: what it gave, a continue button, and coins flying to the gold counter
// when the product paid gold. `onClose` runs when the player closes it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/BasePopup.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Kavro {

class PopupPurchaseSuccess : public BasePopup {
public:
    std::string idPack;
    engine::Ref<engine::ui::Button> btnContinue;
    engine::Ref<engine::ui::Text> contentText;
    // One picture per kind of purchase, by icon name; the one for the shown product is active.
    std::vector<std::pair<std::string, engine::Ref<engine::ui::Image>>> icons;
    std::function<void()> onClose;

    void Awake() override;
    // Shows the popup for `productId`'s purchase; `callback` becomes `onClose`.
    void Show(const std::string& productId, std::function<void()> callback);
    void Show() override;
    void OnHideClick() override;
    void Hide() override;

    // "500 Gold, 5 Undo" for a product's payouts.
    static std::string DescribeContents(const std::string& productId);
    // The icon name for what a product mainly gives (its first payout): "coin", "no_ads",
    // "collection", ...; "restore" for restored purchases (no product).
    static std::string IconFor(const std::string& productId);

private:
    bool m_Wired = false;
};

}  // namespace Kavro
