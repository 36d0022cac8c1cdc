// Showing and hiding a toast.
#include "ui/BaseToast.h"

#include "platform/core/GameObject.h"

namespace Kavro {

void BaseToast::Show() {
    IsShowing = true;
    gameObject()->SetActive(true);
}

void BaseToast::Hide() {
    IsShowing = false;
    gameObject()->SetActive(false);
}

}  // namespace Kavro
