// A helper's buy popup (see PopupHelperBase).
#pragma once

#include "framework/Pool.h"
#include "ui/PopupHelperBase.h"

namespace Kavro {

class PopupAddTileHelper : public PopupHelperBase {
public:
    void LocateScreen() override { Pool::Set<PopupAddTileHelper>(this); }
};

}  // namespace Kavro
