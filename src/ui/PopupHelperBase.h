// The buy popup of a helper, as the game flow opens it when the helper's stock is empty; the
// prices and the buying come with the screens work.
#pragma once

#include "ui/BasePopup.h"

namespace Kavro {

class PopupHelperBase : public BasePopup {};

}  // namespace Kavro
