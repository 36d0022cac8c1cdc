// The city-pack popup: choosing the bundle, its contents' entrance, and closing on purchase.
#include "ui/PopupCityPack.h"

#include "framework/EventList.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "ui/IapPackUI.h"
#include "ui/ScreenHome.h"
#include "ui/UIGroup.h"

namespace Kavro {

using _GAME::Scripts::Extensions::EventDispatcher;

void PopupCityPack::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupCityPack> self(this);
    auto hide = [self] {
        if (self) self->Hide();
    };
    SetEvent(btnCloseRomePack.get(), hide);
    SetEvent(btnCloseNewyorkPack.get(), hide);
    SetEvent(noThanksBtn.get(), [self] {
        if (self) self->OnHideClick();
    });
}

// The listener and the growing tweens go before the base teardown, so neither is left acting on a
// popup being destroyed.
void PopupCityPack::OnDestroy() {
    Listen(false);
    engine::Tweens::Kill(ItemsTweenId());
    BasePopup::OnDestroy();
}

std::string PopupCityPack::ItemsTweenId() const {
    return "CityPackItems" + std::to_string(gameObject()->GetInstanceID());
}

// Only the US pack selects New York; any other value selects Rome. This chooses the card without
// opening the popup.
void PopupCityPack::SetPack(IAPTileAsset pack) {
    Choose(pack != IAPTileAsset::US);
}

void PopupCityPack::ShowRomePack() {
    Choose(true);
    Show();
}

void PopupCityPack::ShowNewyorkPack() {
    Choose(false);
    Show();
}

// Switches everything that depends on the bundle together: the active card, the current pack, the
// main panel and the item list. Only one card stays active, which OnPurchased relies on to tell
// the bundles apart.
void PopupCityPack::Choose(bool rome) {
    IapPackUI* shown = rome ? romePack.get() : newyorkPack.get();
    IapPackUI* other = rome ? newyorkPack.get() : romePack.get();
    if (other) other->gameObject()->SetActive(false);
    if (shown) shown->gameObject()->SetActive(true);
    CurrentIAPPack = engine::Ref<IapPackUI>(shown);
    mainPanel = shown ? engine::Ref<engine::GameObject>(shown->gameObject())
                      : engine::Ref<engine::GameObject>();
    m_CurrentItems = rome ? &romeItems : &newyorkItems;
}

void PopupCityPack::Show() {
    // With nothing chosen yet Rome is the default. The choice comes before the base Show, so that
    // mainPanel is already set when that runs.
    if (!CurrentIAPPack) Choose(true);
    BasePopup::Show();
    Listen(true);
    // Tweens from an earlier showing would otherwise keep scaling the same objects alongside the
    // new ones.
    engine::Tweens::Kill(ItemsTweenId());
    const auto& items = *m_CurrentItems;
    auto grow = [this](engine::GameObject* object, float delay) {
        // Shrunk at once, not when the tween starts, so an item does not stand at full size during
        // its delay.
        object->transform()->set_localScale({0.0f, 0.0f, 0.0f});
        auto t = engine::TransformTweens::Scale(object->transform(), 1.0f, kItemGrowSeconds);
        t->SetId(ItemsTweenId());
        t->SetEase(engine::Ease::OutBack);
        t->SetDelay(delay);
    };
    // Each item starts 0.1 seconds after the one before, and the buy button follows the last. With
    // three items the delays are TWEEN_TIME plus 0, 0.1 and 0.2, and plus 0.3 for the button,
    // which is full size at TWEEN_TIME plus 0.6. An empty slot keeps its share of the delay.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) grow(items[i].get(), TWEEN_TIME + kItemStepSeconds * static_cast<float>(i));
    if (CurrentIAPPack && CurrentIAPPack->btnBuy)
        grow(CurrentIAPPack->btnBuy->gameObject(),
             TWEEN_TIME + kItemStepSeconds * static_cast<float>(items.size()));
}

void PopupCityPack::Hide() {
    Listen(false);
    BasePopup::Hide();
}

void PopupCityPack::Listen(bool on) {
    // Showing an already open popup must not register twice, because the second handle would
    // replace the first and leave that listener registered.
    if (on == m_Listening) return;
    m_Listening = on;
    if (!on) {
        EventDispatcher::UnregisterListener(EventList::GamePlay::IAP_SUCCESS_PRODUCT, m_OnSuccess);
        return;
    }
    engine::Ref<PopupCityPack> self(this);
    m_OnSuccess = EventDispatcher::RegisterListener(
        EventList::GamePlay::IAP_SUCCESS_PRODUCT, [self](const std::any& data) {
            const std::string* id = std::any_cast<std::string>(&data);
            if (self && id) self->OnPurchased(*id);
        });
}

void PopupCityPack::OnPurchased(const std::string& id) {
    // Success events for other products arrive here as well; only the bundle on show closes the
    // popup.
    if (!CurrentIAPPack || id != CurrentIAPPack->id) return;
    UIGroup* ui = UI();
    auto* home = ui ? dynamic_cast<ScreenHome*>(ui->screenHome.get()) : nullptr;
    // Without a home screen there is no button to take away, but the popup still closes.
    if (home) {
        if (romePack && romePack->gameObject()->activeSelf()) {
            home->HideRomePackButton();
        } else if (newyorkPack && newyorkPack->gameObject()->activeSelf()) {
            home->HideNewyorkPackButton();
        }
    }
    Hide();
}

}  // namespace Kavro
