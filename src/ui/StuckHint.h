// The gentle word that the board can no longer be cleared: a panel over the helper bar with
// the sentence, fading in, while the helper buttons the player has stock of (or restart, when
// none) pulse a few times to point at the way on. It takes no taps, never ends the level, and
// goes with the next move.
#pragma once

#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Kavro {

class ScreenInGame;

class StuckHint : public _BaseBehaviour {
public:
    static constexpr const char* MESSAGE =
        "No moves can clear this board \u2014 try a helper or restart";

    engine::Ref<engine::ui::Text> text;

    void ShowFor(ScreenInGame& screen);
    void Hide();
    bool showing() const;
    // The buttons the last showing pointed at.
    std::vector<engine::ui::Button*> pointedAt() const;

private:
    std::vector<engine::Ref<engine::ui::Button>> m_Pointed;
};

}  // namespace Kavro
