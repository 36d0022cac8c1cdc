// The ad placeholder's answers.
#include "services/AdsMock.h"

#include "platform/app/MainThreadDispatcher.h"
#include "platform/input/Screen.h"

namespace Kavro {

std::string AdsMock::GetInfo(AdsEnum) {
    return "AdsMock";
}

void AdsMock::Load(AdsEnum, AdsCallback loadCallback) {
    if (!loadCallback) return;
    // The outcome is fixed when Load is called, not when the queued callback runs.
    const AdsEventArgs& result = m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL;
    engine::MainThreadDispatcher::Enqueue([cb = std::move(loadCallback), &result] { cb(result); });
}

// Does not look at m_IsTestLoaded: a show reports DONE_NO_SKIP even when Load would report FAIL.
void AdsMock::Show(AdsEnum, AdsCallback showCallback) {
    if (!showCallback) return;
    engine::MainThreadDispatcher::Enqueue(
        [cb = std::move(showCallback)] { cb(AdsEventArgs::DONE_NO_SKIP); });
}

float AdsMock::GetBannerHeight() {
    // Converts 50 density-independent pixels to real ones, with 160 dpi as the baseline: a 320 dpi
    // screen gives 100.
    return engine::Screen::dpi() / 160.0f * 50.0f;
}

}  // namespace Kavro
