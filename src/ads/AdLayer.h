// Draws what the ad SDK has on screen over the game: the full-window ad card (title,
// countdown, close button) and the bottom banner strip. While a full-window ad shows, game
// time stands still and the music is silent, as when a phone's ad covers the game.
#pragma once

#include <string>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
class Button;
}  // namespace ui
}  // namespace engine

namespace Kavro {

class AdLayer : public _BaseBehaviour {
public:
    engine::Ref<engine::GameObject> fullWindow;
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::ui::Text> kind;
    engine::Ref<engine::ui::Text> countdown;
    engine::Ref<engine::ui::Button> closeButton;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool isPausingGame() const { return m_FullShown; }

private:
    void SetFullShown(bool shown);
    // A finger or the mouse button is on the screen, or left it this frame.
    static bool PointerBusy();
    bool m_FullShown = false;
    bool m_BannerShown = false;
    int m_ShownSeconds = -1;
    bool m_ShownClose = false;
    float m_SavedTimeScale = 1.0f;
    float m_SavedMusic = 0.0f;
};

}  // namespace Kavro
