// A one-line toast that fades in, rises a little and grows, then hides itself.
#pragma once

#include <string>

#include "ui/BaseToast.h"

namespace engine::ui {
class Text;
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace Kavro {

class ToastNotify : public BaseToast {
public:
    static constexpr const char* ADS_NOT_READY = "The ads is not ready";
    // How far the toast rises from its parent's centre, in canvas units: one unit of a UI
    // camera whose view is ten units tall.
    static constexpr float RISE = 192.0f;

    ToastNotify* SetContent(const std::string& content);
    // A second request while the toast shows is dropped.
    void Show() override;
    void ShowAdsNotReady();

    engine::ui::Text* text();
    engine::ui::CanvasGroup* canvasGroup();
};

}  // namespace Kavro
