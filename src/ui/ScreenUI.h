// The base of every screen and popup, as far as the board and the game flow use it: shown or
// hidden, and registered in the pool under its own type. The screen system proper (effects,
// focus, show order, events) fills this in.
#pragma once

#include "framework/_BaseBehaviour.h"

namespace Kavro {

class ScreenUI : public _BaseBehaviour {
public:
    bool IsShow = false;
    int ShowOrder = 0;
    bool IsFocus = false;

    virtual void LocateScreen() = 0;
    virtual void Show();
    virtual void Hide();
    bool IsHide() const { return !IsShow; }
};

}  // namespace Kavro
