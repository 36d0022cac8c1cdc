// The remove-ads card's look and success.
#include "ui/RemoveAdsPackUI.h"

#include <algorithm>
#include <vector>

#include "data/PlayerSecret.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/PopupShop.h"
#include "ui/RemoveAdsBundlePackUI.h"

namespace Kavro {

namespace {

// Keeps a shared list of the remove-ads cards that are awake, so one purchase can refresh them
// together. Awake adds a card, OnDestroy takes it out, and a finished purchase walks the list.
std::vector<engine::Ref<RemoveAdsPackUI>>& Live() {
    static std::vector<engine::Ref<RemoveAdsPackUI>> cards;
    return cards;
}

}  // namespace

void RemoveAdsPackUI::Awake() {
    IapPackUI::Awake();
    Live().emplace_back(this);
}

void RemoveAdsPackUI::OnDestroy() {
    auto& cards = Live();
    // Empty references go out along with this card, so the list does not fill up with dead
    // entries.
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [this](const auto& c) { return !c || c.get() == this; }),
                cards.end());
    IapPackUI::OnDestroy();
}

void RemoveAdsPackUI::OnAdsPurchased() {
    // Loops over a copy, so a card that joins or leaves during UpdateUi cannot invalidate the
    // iteration.
    const auto cards = Live();
    for (const auto& c : cards)
        if (c && c->groupPurchased) c->UpdateUi();
}

void RemoveAdsPackUI::UpdateUi() {
    const PlayerSecret* player = PlayerData();
    const bool removed = player && player->isNoAds;
    ShowBuy(!removed, removed);
    if (BtnNotNow) BtnNotNow->gameObject()->SetActive(!removed);
}

void RemoveAdsPackUI::OnPurchaseSuccess() {
    // The celebration may end after the card is gone, so the callback checks this reference first.
    engine::Ref<RemoveAdsPackUI> self(this);
    CelebrateThen([self] {
        if (!self) return;
        self->BaseSuccess();
        self->AfterAdsOffer();
        if (PopupShop* shop = self->Shop()) {
            if (shop->noAdsBundle) shop->noAdsBundle->UpdateUi();
            shop->ShowDiscountBundle();
        }
        OnAdsPurchased();
        self->Save();
    });
}

}  // namespace Kavro
