// The shop's slide in and out, its list of offers, and their rearranging after purchases.
#include "ui/PopupShop.h"

#include "data/PlayerSecret.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/AnchoredMove.h"
#include "ui/DiscountPackUI.h"
#include "ui/GoldGroup.h"
#include "ui/RemoveAdsBundlePackUI.h"
#include "ui/RemoveAdsPackUI.h"

namespace Kavro {

namespace {

// Slides the shop panel and its banner in and out, and keeps the one-time offer cards in step with
// the player's record. UpdateCards puts the cards straight into their settled state when the shop
// opens, while HideStarterPack and ShowDiscountBundle animate the change after a purchase. The
// banner and card animations carry these ids, so a new run can stop the previous one and OnDestroy
// can stop them all.
constexpr const char* kBannerId = "shopBanner";
constexpr const char* kStarterHideId = "starterPackHide";
constexpr const char* kSwapId = "discountSwap";
constexpr const char* kBundleHideId = "noAdsBundleHide";
constexpr const char* kDiscountShowId = "discountBundleShow";

}  // namespace

engine::ui::RectTransform* PopupShop::Panel() const {
    return mainPanel ? mainPanel->GetComponent<engine::ui::RectTransform>() : nullptr;
}

float PopupShop::Width() const {
    auto* own = GetComponent<engine::ui::RectTransform>();
    const float w = own ? own->rect().width : 0.0f;
    // A missing or zero-width rect falls back to 1080. With a width of 0 the panel would start at
    // its resting place and the slide would not be seen.
    return w > 0.0f ? w : 1080.0f;
}

void PopupShop::Show() {
    if (IsShow && gameObject()->activeSelf()) return;
    // Cards and gold are brought up to date before the base class shows the popup, so it does not
    // open on old offers.
    UpdateCards();
    if (goldGroup) goldGroup->UpdateGold();
    BasePopup::Show();
    if (scrollBar) scrollBar->ScrollToTop();
}

void PopupShop::OnDestroy() {
    for (const char* id : {kBannerId, kStarterHideId, kSwapId, kBundleHideId, kDiscountShowId})
        engine::Tweens::Kill(id);
    BasePopup::OnDestroy();
}

engine::TweenPtr PopupShop::OpenAnimation() {
    engine::ui::RectTransform* panel = Panel();
    if (!panel) return nullptr;
    // A closing slide that is still running would pull the banner back towards its start position
    // while this one moves it in.
    engine::Tweens::Kill(kBannerId);
    if (banner) {
        banner->set_anchoredPosition(bannerStartPos);
        AnchoredMove::To(banner.get(), bannerRestPos, TWEEN_TIME, engine::Ease::InQuad)
            ->SetId(kBannerId);
    }
    panel->set_anchoredPosition({Width(), 0.0f});
    // Only the panel's tween goes back to the caller; the banner runs beside it under its own id.
    // At a width of 1080 the panel travels from x 1080 to 0.
    return AnchoredMove::To(panel, {0.0f, 0.0f}, TWEEN_TIME, engine::Ease::InQuad);
}

engine::TweenPtr PopupShop::CloseAnimation() {
    engine::ui::RectTransform* panel = Panel();
    if (!panel) return nullptr;
    engine::Tweens::Kill(kBannerId);
    if (banner)
        AnchoredMove::To(banner.get(), bannerStartPos, TWEEN_TIME, engine::Ease::InBack)
            ->SetId(kBannerId);
    // Home slides back in from the left while the shop leaves from wherever it is.
    return AnchoredMove::To(panel, {Width(), 0.0f}, TWEEN_TIME, engine::Ease::InQuad);
}

void PopupShop::UpdateCards() {
    const PlayerSecret* player = PlayerData();
    if (!player) return;
    if (starterPackContainer) {
        // A shrink stopped midway can leave a card small, so its full size is restored here.
        starterPackContainer->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        starterPackContainer->SetActive(!player->starterPackBought);
    }
    if (noAdsBundle) {
        noAdsBundle->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        noAdsBundle->gameObject()->SetActive(noAdsBundle->IsAvailable());
        noAdsBundle->UpdateUi();
    }
    if (discountBundle) {
        discountBundle->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        // IsAvailable is false once ads are removed, so this card and the no-ads bundle are not
        // both switched on here.
        discountBundle->gameObject()->SetActive(player->isNoAds);
        discountBundle->UpdateUi();
    }
    if (noAdsPack) noAdsPack->UpdateUi();
}

void PopupShop::HideStarterPack() {
    engine::Tweens::Kill(kStarterHideId);
    if (!starterPackContainer) return;
    engine::Transform* t = starterPackContainer->transform();
    engine::Ref<engine::GameObject> container = starterPackContainer;
    auto shrink = engine::TransformTweens::Scale(t, 0.0f, kRearrangeSeconds);
    shrink->SetId(kStarterHideId);
    shrink->SetEase(engine::Ease::InBack);
    // The card waits 1 second and shrinks for 0.5, so it is gone 1.5 seconds after the call.
    shrink->SetDelay(kStarterHideDelay);
    shrink->OnComplete([container] {
        if (!container) return;
        container->SetActive(false);
        // The scale is restored once the card is inactive, so it is full size if it is switched on
        // again.
        container->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    });
}

void PopupShop::ShowDiscountBundle() {
    // Both the waiting call and the two card tweens are stopped, so a repeated call starts the
    // swap over instead of running two at once.
    for (const char* id : {kSwapId, kBundleHideId, kDiscountShowId}) engine::Tweens::Kill(id);
    engine::Ref<PopupShop> self(this);
    engine::Tweens::DelayedCall(kDiscountShowDelay, [self] {
        if (self) self->SwapInDiscount();
    })->SetId(kSwapId);
}

void PopupShop::SwapInDiscount() {
    // A bundle that is already hidden has nothing to shrink. Otherwise its shrink and the discount
    // card's growth start together, 0.5 seconds after ShowDiscountBundle, and both last 0.5
    // seconds.
    if (noAdsBundle && noAdsBundle->gameObject()->activeSelf()) {
        engine::Ref<RemoveAdsBundlePackUI> bundle = noAdsBundle;
        auto shrink = engine::TransformTweens::Scale(bundle->transform(), 0.0f, kRearrangeSeconds);
        shrink->SetId(kBundleHideId);
        shrink->SetEase(engine::Ease::InBack);
        shrink->OnComplete([bundle] {
            if (!bundle) return;
            bundle->gameObject()->SetActive(false);
            bundle->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        });
    }
    if (discountBundle) {
        engine::Transform* t = discountBundle->transform();
        discountBundle->gameObject()->SetActive(true);
        discountBundle->UpdateUi();
        t->set_localScale({0.0f, 0.0f, 0.0f});
        auto grow = engine::TransformTweens::Scale(t, 1.0f, kRearrangeSeconds);
        grow->SetId(kDiscountShowId);
        grow->SetEase(engine::Ease::InQuad);
    }
}

}  // namespace Kavro
