// The buy popup of the gold-tile helper: 1 at a time.
#pragma once

#include "ui/PopupHelperBase.h"

namespace Kavro {

class PopupGoldTileHelper : public PopupHelperBase {
public:
    static constexpr int32_t GRANT = 1;

    PopupGoldTileHelper();

protected:
    int32_t UsesThisLevel() override;
};

}  // namespace Kavro
