// A popup: a screen shown over the others. Its animation and close button come with the
// screens work.
#pragma once

#include "ui/ScreenUI.h"

namespace Kavro {

class BasePopup : public ScreenUI {};

}  // namespace Kavro
