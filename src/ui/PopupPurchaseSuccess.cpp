// The purchase-success popup and its coin flight.
#include "ui/PopupPurchaseSuccess.h"

#include <utility>

#include "data/PlayerSecret.h"
#include "platform/text/AsciiCase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/IapUtilities.h"
#include "shop/InAppPurchaseController.h"
#include "ui/GoldGroup.h"
#include "ui/UIGroup.h"

namespace Kavro {

namespace {

// Thanks the player for a purchase, or for restored purchases when the product id is empty, and
// sends bought gold flying to the counter on closing. Show with an id stores it and the close
// callback, then the plain Show takes the text and icon from the catalog. OnHideClick runs the
// callback and then Hide, which uses up the id, so one purchase gives one flight.
std::string Grouped(int32_t n) {
    std::string digits = std::to_string(n);
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567. Stopping above 0 keeps a comma off the front of 567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

}  // namespace

void PopupPurchaseSuccess::Awake() {
    BasePopup::Awake();
    // Guards against a second Awake adding the listener again. The flag is set only once there is
    // a button to wire.
    if (m_Wired || !btnContinue) return;
    m_Wired = true;
    engine::Ref<PopupPurchaseSuccess> self(this);
    btnContinue->onClick.AddListener([self] {
        if (self) self->OnHideClick();
    });
}

// Gives one line per payout it recognises, in catalog order. An unknown product, or one with no
// recognised payout, gets the plain thanks.
std::string PopupPurchaseSuccess::DescribeContents(const std::string& productId) {
    const ProductCatalog* catalog = InAppPurchaseController::Catalog();
    const ProductCatalogItem* item = catalog ? catalog->Find(productId) : nullptr;
    if (!item) return "Thank you!";
    std::string out;
    auto add = [&](const std::string& part) { out += (out.empty() ? "" : "\n") + part; };
    for (const PayoutDefinition& p : item->payouts) {
        const int32_t n = IapUtilities::TruncateQuantity(p.quantity);
        // These payouts are told apart by subtype alone and carry no amount; an unrecognised
        // subtype adds no line.
        if (p.type == PayoutType::Other) {
            if (p.subtype == "noads")
                add("Ads removed");
            else if (auto tile = IapUtilities::TileBackOfSubtype(p.subtype))
                add((*tile == IAPTileAsset::US ? std::string("New York")
                                               : std::string(IAPTileAssetName(*tile))) +
                    " tile backs");
            continue;
        }
        switch (IapUtilities::ConvertCurrencyType(p.subtype)) {
            case CurrencyType::Gold:
                add(Grouped(n) + " Gold");
                break;
            case CurrencyType::TimeNoAds:
                // The quantity is in minutes, and whole hours are shown as hours: 120 reads "2 h",
                // while 90 stays "90 min".
                add(n % 60 == 0 ? "No ads for " + std::to_string(n / 60) + " h"
                                : "No ads for " + std::to_string(n) + " min");
                break;
            case CurrencyType::BonusTile:
                add(std::to_string(n) + " Add Tile");
                break;
            case CurrencyType::GoldenTile:
                add(std::to_string(n) + " Gold Tile");
                break;
            case CurrencyType::Undo:
                add(std::to_string(n) + " Undo");
                break;
        }
    }
    return out.empty() ? "Thank you!" : out;
}

// Only the first payout decides the icon, so the order of payouts in the catalog matters for
// bundles.
std::string PopupPurchaseSuccess::IconFor(const std::string& productId) {
    if (productId.empty()) return "restore";
    const ProductCatalog* catalog = InAppPurchaseController::Catalog();
    const ProductCatalogItem* item = catalog ? catalog->Find(productId) : nullptr;
    if (!item || item->payouts.empty()) return "coin";
    const PayoutDefinition& first = item->payouts.front();
    if (first.type == PayoutType::Other) {
        if (first.subtype == "noads") return "no_ads";
        const auto tile = IapUtilities::TileBackOfSubtype(first.subtype);
        if (!tile) return "coin";
        if (*tile == IAPTileAsset::Rome) return "rome";
        if (*tile == IAPTileAsset::US) return "new_york";
        // Tile packs without an icon of their own share this one.
        return "collection";
    }
    switch (IapUtilities::ConvertCurrencyType(first.subtype)) {
        case CurrencyType::Gold:
            return "coin";
        case CurrencyType::TimeNoAds:
            return "no_ads";
        case CurrencyType::BonusTile:
            return "add_tiles";
        case CurrencyType::GoldenTile:
            return "gold_tile";
        case CurrencyType::Undo:
            return "undo";
    }
    return "coin";
}

void PopupPurchaseSuccess::Show(const std::string& productId, std::function<void()> callback) {
    // Both fields must be set before the plain Show, which reads idPack to choose the text and
    // icon.
    idPack = productId;
    onClose = std::move(callback);
    Show();
}

void PopupPurchaseSuccess::Show() {
    if (contentText)
        contentText->text = idPack.empty() ? "Your purchases are back." : DescribeContents(idPack);
    const std::string icon = IconFor(idPack);
    // Switches every icon, so the one from the previous purchase goes off as the new one comes on.
    for (auto& [name, image] : icons)
        if (image) image->gameObject()->SetActive(name == icon);
    BasePopup::Show();
}

void PopupPurchaseSuccess::OnHideClick() {
    // The callback is taken out of onClose before it is called, so it runs at most once even if it
    // leads back here.
    if (auto close = std::exchange(onClose, nullptr)) close();
    Hide();
}

void PopupPurchaseSuccess::Hide() {
    // A repeated Hide ends here and cannot start a second flight.
    if (!IsShow) return;
    BasePopup::Hide();
    const std::string id = std::exchange(idPack, std::string());
    const ProductCatalog* catalog = InAppPurchaseController::Catalog();
    const ProductCatalogItem* item = catalog && !id.empty() ? catalog->Find(id) : nullptr;
    // Restored purchases have an empty id and stop here, without a coin flight.
    if (!item) return;
    int32_t gold = 0;
    for (const PayoutDefinition& p : item->payouts) {
        // The subtype is compared without regard to case, so "Gold" and "gold" both count.
        if (engine::AsciiCase::Equal(p.subtype, "gold"))
            gold = IapUtilities::TruncateQuantity(p.quantity);
    }
    UIGroup* ui = UI();
    GoldGroup* counter = ui ? ui->GetGoldGroup() : nullptr;
    PlayerSecret* player = PlayerData();
    if (gold <= 0 || !counter || !player) return;
    engine::Ref<GoldGroup> target(counter);
    // The record is only read here: the flight displays the gold and adds none. The counter is
    // refreshed from the callback, which tests its Ref first.
    counter->EffectCoinClaim(engine::Vector2(0, -1250), gold, player->gold, [target] {
        if (target) target->UpdateGold();
    });
}

}  // namespace Kavro
