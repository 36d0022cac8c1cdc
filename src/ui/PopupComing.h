// A popup whose content is still being made: its title, a short body and a close button.
// It stands in the UI group's slot of a popup until that popup is built, so that the button
// opening it already does something; as the city-pack stand-in it names the pack asked for.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "ui/BasePopup.h"
#include "ui/ICityPackPopup.h"

namespace engine::ui {
class Text;
}

namespace Kavro {

class PopupComing : public BasePopup, public ICityPackPopup {
public:
    engine::Ref<engine::ui::Text> titleText, bodyText;
    std::string title;

    void Show() override;
    void SetPack(IAPTileAsset pack) override;
};

}  // namespace Kavro
