// The no-ads bundle card's offer, look and success.
#include "ui/RemoveAdsBundlePackUI.h"

#include <algorithm>
#include <vector>

#include "data/PlayerSecret.h"
#include "platform/core/GameObject.h"
#include "ui/PopupShop.h"
#include "ui/RemoveAdsPackUI.h"

namespace Kavro {

namespace {

// Keeps a shared list of the live bundle cards, so that one purchase can refresh the grouped ones
// wherever they are. Awake adds a card, and OnDestroy removes it together with empty refs. A
// purchase is celebrated first, then recorded and saved, and the shop swaps in its discount
// bundle.
std::vector<engine::Ref<RemoveAdsBundlePackUI>>& Live() {
    static std::vector<engine::Ref<RemoveAdsBundlePackUI>> cards;
    return cards;
}

}  // namespace

void RemoveAdsBundlePackUI::Awake() {
    IapPackUI::Awake();
    Live().emplace_back(this);
}

void RemoveAdsBundlePackUI::OnDestroy() {
    auto& cards = Live();
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [this](const auto& c) { return !c || c.get() == this; }),
                cards.end());
    IapPackUI::OnDestroy();
}

void RemoveAdsBundlePackUI::OnAdsPurchased() {
    // The loop runs over a copy, so a card created or destroyed during UpdateUi cannot invalidate
    // it.
    const auto cards = Live();
    for (const auto& c : cards)
        if (c && c->groupPurchased) c->UpdateUi();
}

// A player without ads has no use for a second way to remove them.
bool RemoveAdsBundlePackUI::IsAvailable() const {
    const PlayerSecret* player = PlayerData();
    // Without a record the bundle counts as available.
    return !player || (!player->noAdsBundleBought && !player->isNoAds);
}

void RemoveAdsBundlePackUI::UpdateUi() {
    const PlayerSecret* player = PlayerData();
    const bool bought = player && player->noAdsBundleBought;
    ShowBuy(!bought && !(player && player->isNoAds), bought);
}

void RemoveAdsBundlePackUI::OnPurchaseSuccess() {
    engine::Ref<RemoveAdsBundlePackUI> self(this);
    CelebrateThen([self] {
        if (!self) return;
        self->BaseSuccess();
        self->AfterAdsOffer();
        // The flag is set before the cards refresh and the save, since UpdateUi reads it.
        if (PlayerSecret* player = self->PlayerData()) player->noAdsBundleBought = true;
        OnAdsPurchased();
        self->Save();
        if (PopupShop* shop = self->Shop()) {
            shop->ShowDiscountBundle();
            if (shop->noAdsPack) shop->noAdsPack->UpdateUi();
        }
        self->UpdateUi();
    });
}

}  // namespace Kavro
