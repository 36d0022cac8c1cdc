// One of the bottom bar's three buttons (collection, home, shop): it opens its screen and
// slides the home panel aside or back, so the collection sits left of home and the shop right.
// Which screen is current is shared by all three.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/time/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Kavro {

class ScreenUI;

class NavigateButton : public _BaseBehaviour {
public:
    static inline engine::Ref<ScreenUI> CurrentScreen, PreviousScreen;

    engine::Ref<ScreenUI> screen;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> bgSprite;
    engine::Ref<engine::GameObject> showImage, hideImage;
    engine::Ref<engine::ui::Text> screenTxt;
    engine::Sprite onBgSprite, offBgSprite;
    bool ButtonClicked = false;

    void Awake() override;
    void Start() override;

    void OnShowScreen(std::function<void()> onComplete = {});
    void OnHideScreen();
    void SetShowIcon();
    void SetHideIcon();

    // The three buttons of the bottom bar, from the UI group.
    static std::vector<NavigateButton*> All();
    // Back to the home screen's state: the home button on, the others off.
    static void ResetToHome(ScreenUI* home);

private:
    void SetOn();
    engine::Routine WaitOpened(std::function<void()> onComplete);

    std::optional<engine::RoutineHandle> m_Pending;
};

}  // namespace Kavro
