// A helper's buy popup (see PopupHelperBase).
#pragma once

#include "framework/Pool.h"
#include "ui/PopupHelperBase.h"

namespace Kavro {

class PopupUndoHelper : public PopupHelperBase {
public:
    void LocateScreen() override { Pool::Set<PopupUndoHelper>(this); }
};

}  // namespace Kavro
