// The stand-in popup's title.
#include "ui/PopupComing.h"

#include "platform/ui/Text.h"

namespace Kavro {

// Writes the stored title each time the popup opens, so SetPack must run before Show for its pack
// name to appear.
void PopupComing::Show() {
    if (titleText) titleText->text = title;
    BasePopup::Show();
}

void PopupComing::SetPack(IAPTileAsset pack) {
    title = pack == IAPTileAsset::Rome ? "Rome Pack"
            : pack == IAPTileAsset::US ? "New York Pack"
                                       : "City Pack";
}

}  // namespace Kavro
