// The buy popup of the undo helper: 3 at a time.
#pragma once

#include "ui/PopupHelperBase.h"

namespace Kavro {

class PopupUndoHelper : public PopupHelperBase {
public:
    static constexpr int32_t GRANT = 3;

    PopupUndoHelper();

protected:
    int32_t UsesThisLevel() override;
};

}  // namespace Kavro
