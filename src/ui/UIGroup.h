// The owner of every screen and popup: finds them under its object, shows and hides them,
// tracks which showing screen has the focus (and so what the board's game state is), and
// shows the bottom bar only with the home screen.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Canvas;
class CanvasScaler;
class EventSystem;
class RectTransform;
class SafeArea;
class Text;
}  // namespace engine::ui

namespace Kavro {

class ScreenUI;
class BasePopup;
class EffectCoinClaim;
class GoldGroup;
class PopupAddTileHelper;
class PopupGoldTileHelper;
class PopupUndoHelper;
class ScreenInGame;
class ScreenLevelWin;
class ScreenLevelLose;

class UIGroup : public _BaseBehaviour, public IGroup {
public:
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    engine::Ref<engine::ui::EventSystem> eventSystem;
    engine::Ref<engine::ui::Text> textHello;
    engine::Ref<engine::ui::SafeArea> safeArea;
    engine::Ref<EffectCoinClaim> effectCoinClaim;
    // Popups of the other parts of the game are known here by their base type.
    engine::Ref<BasePopup> popupSettingV2, popupSettingInGame, popupPlayerProfile, popupNoAds,
        popupPurchaseSuccess, popupPurchaseFail;
    engine::Ref<PopupAddTileHelper> popupAddTileHelper;
    engine::Ref<PopupGoldTileHelper> popupGoldenTileHelper;
    engine::Ref<BasePopup> popupShop, popupTilebackCollection, popupCollectionPack;
    engine::Ref<PopupUndoHelper> popupUndoHelper;
    engine::Ref<BasePopup> popupLuckyWheel, popupCityPack;
    // Asks before the game closes (Esc on the home screen).
    engine::Ref<BasePopup> popupQuitGame;
    engine::Ref<engine::GameObject> bottomBar;
    engine::Ref<engine::ui::Button> themeButton, homeButton, shopButton;
    engine::Ref<engine::GameObject> rewardPanel;
    // The home screen, set by the scene once it exists.
    engine::Ref<ScreenUI> screenHome;
    // Raised when the bottom bar comes back with the home screen, so that each navigation
    // button can show whether its screen is the one shown.
    engine::Event<ScreenUI*> onBottomBarShown;

    // The screens, each the pool's instance of its type (templates, so that this header
    // needs only the names; include the screen's header to call one).
    ScreenUI* ScreenHome() const { return screenHome.get(); }
    template <typename T = ::Kavro::ScreenInGame>
    T* ScreenInGame() const {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::ScreenLevelWin>
    T* ScreenLevelWin() const {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::ScreenLevelLose>
    T* ScreenLevelLose() const {
        return Pool::Get<T>();
    }

    // Every screen and popup under the group's object, inactive ones included, in scene
    // order; built on first use and then kept.
    const std::vector<engine::Ref<ScreenUI>>& ListScreen();

    void LocateGroup() override;
    void Start() override;

    void ShowScreen(ScreenUI* screen);
    void HideScreen(ScreenUI* screen, bool isUseEffect);
    void HideAllScreens();
    bool IsPauseGame();
    int32_t CountScreenShowing();
    // The gold counter that a reward should fly into right now.
    GoldGroup* GetGoldGroup();
    void ShowBottomBar(ScreenUI* screen);
    // Screen pixels the safe area starts above the bottom of the screen (a notch or a bar).
    float SafeAreaOffsetY() const;
    static engine::Vector2 GetLocalAnchoredPos(engine::ui::RectTransform* localRect,
                                               engine::Vector3 worldPos);

private:
    void OnScreenShow(ScreenUI* screen);
    void OnScreenHideDone();

    std::vector<engine::Ref<ScreenUI>> m_ListScreen;
    bool m_ListBuilt = false;
};

}  // namespace Kavro
