// The buy popup of the add-three-tiles helper: 2 at a time.
#pragma once

#include "ui/PopupHelperBase.h"

namespace Kavro {

class PopupAddTileHelper : public PopupHelperBase {
public:
    static constexpr int32_t GRANT = 2;

    PopupAddTileHelper();

protected:
    int32_t UsesThisLevel() override;
};

}  // namespace Kavro
