// The city-pack offer: one popup for the Rome and the New York bundle, showing the chosen
// bundle's card with its contents growing in one after another. A successful purchase of that
// bundle closes it and takes the bundle's button off the home screen.
#pragma once

#include <string>
#include <vector>

#include "framework/EventDispatcher.h"
#include "platform/core/Ref.h"
#include "ui/BasePopup.h"
#include "ui/ICityPackPopup.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace Kavro {

class IapPackUI;

class PopupCityPack : public BasePopup, public ICityPackPopup {
public:
    engine::Ref<IapPackUI> romePack, newyorkPack;
    engine::Ref<engine::ui::Button> btnCloseRomePack, btnCloseNewyorkPack, noThanksBtn;
    std::vector<engine::Ref<engine::GameObject>> romeItems, newyorkItems;
    engine::Ref<IapPackUI> CurrentIAPPack;

    void Awake() override;
    void OnDestroy() override;
    void SetPack(IAPTileAsset pack) override;
    void ShowRomePack();
    void ShowNewyorkPack();
    void Show() override;
    void Hide() override;
    void OnPurchased(const std::string& id);

    // The graphics growing in now.
    const std::vector<engine::Ref<engine::GameObject>>& currentItems() const {
        return *m_CurrentItems;
    }
    static constexpr float kItemGrowSeconds = 0.3f;
    static constexpr float kItemStepSeconds = 0.1f;

private:
    void Choose(bool rome);
    void Listen(bool on);
    std::string ItemsTweenId() const;

    const std::vector<engine::Ref<engine::GameObject>>* m_CurrentItems = &romeItems;
    bool m_Listening = false;
    _GAME::Scripts::Extensions::EventDispatcher::ListenerHandle m_OnSuccess = 0;
};

}  // namespace Kavro
