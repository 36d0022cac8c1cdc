// The remove-ads popup's opening and its buttons.
#include "ui/PopupNoAds.h"

#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "ui/RemoveAdsPackUI.h"

namespace Kavro {

// Opens the remove-ads offer with its parts growing in, and closes it from either refusal button.
// The tweens share an id made from the object's instance id, so Show and OnDestroy can stop all of
// this popup's growth at once without touching another popup's.
void PopupNoAds::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupNoAds> self(this);
    auto hide = [self] {
        if (self) self->Hide();
    };
    SetEvent(btnNoThanks.get(), hide);
    if (pack) SetEvent(pack->BtnNotNow.get(), hide);
}

void PopupNoAds::OnDestroy() {
    engine::Tweens::Kill(GrowId());
    BasePopup::OnDestroy();
}

std::string PopupNoAds::GrowId() const {
    return "NoAdsGrow" + std::to_string(gameObject()->GetInstanceID());
}

void PopupNoAds::Show() {
    BasePopup::Show();
    PlayerSecret* player = PlayerData();
    // Stops growth left over from an earlier opening before the scales are set back to 0.
    engine::Tweens::Kill(GrowId());
    if (pack) {
        pack->UpdateUi();
        const bool removed = player && player->isNoAds;
        engine::GameObject* parts[] = {pack->btnBuy ? pack->btnBuy->gameObject() : nullptr,
                                       pack->BtnNotNow ? pack->BtnNotNow->gameObject() : nullptr,
                                       pack->groupPurchased.get()};
        // Every part starts at scale 0, and only the parts that fit the state grow. The bought
        // group therefore stays invisible while ads can still be removed, and the two buttons stay
        // invisible afterwards.
        for (engine::GameObject* part : parts)
            if (part) part->transform()->set_localScale({0.0f, 0.0f, 0.0f});
        auto grow = [this](engine::GameObject* part) {
            if (!part) return;
            auto t = engine::TransformTweens::Scale(part->transform(), 1.0f, kGrowSeconds);
            t->SetId(GrowId());
            t->SetEase(engine::Ease::OutBack);
        };
        if (removed) {
            grow(parts[2]);
        } else {
            grow(parts[0]);
            grow(parts[1]);
        }
    }
    if (player && player->requiredShowNoAdsPack) {
        // A save is requested only when the flag really changes.
        player->requiredShowNoAdsPack = false;
        EventController::RaiseEvent(EventList::SAVE_DATA, EventParam());
    }
}

}  // namespace Kavro
