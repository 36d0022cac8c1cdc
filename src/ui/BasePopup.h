// A popup: a dimmed backdrop and a body that scales open and shut. Popups show by calling
// Show directly and still take the focus, since the screen group tracks every screen.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/ScreenUI.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace Kavro {

class BasePopup : public ScreenUI {
public:
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::GameObject> blackPanel;
    engine::Ref<engine::GameObject> mainPanel;
    bool isHaveAnim = true;
    bool isShowBlackPanel = true;
    float TWEEN_TIME = 0.3f;

    void Awake() override;
    void OnDestroy() override;
    void Show() override;
    void Hide() override;
    bool IsTweening() override;
    virtual void OnHideClick();

    // "Anim" + the popup object's instance number.
    std::string AnimId() const;

protected:
    // The opening and closing animations (filed under AnimId by the caller); null: none, the
    // popup opens or closes at once. By default the main panel scales open and shut.
    virtual engine::TweenPtr OpenAnimation();
    virtual engine::TweenPtr CloseAnimation();
};

}  // namespace Kavro
