// A short notice that shows on top of everything and goes away by itself.
#pragma once

#include "framework/_BaseBehaviour.h"

namespace Kavro {

class BaseToast : public _BaseBehaviour {
public:
    bool IsShowing = false;

    virtual void Show();
    virtual void Hide();
};

}  // namespace Kavro
