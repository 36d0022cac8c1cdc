// The ad layer: it follows the ad SDK's state, and touches its widgets only when that changes.
#include "ads/AdLayer.h"

#include <cmath>

#include "ads/BannerAdsUI.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Kavro {

using engine::sdk::MediationSdk;

void AdLayer::Start() {
    if (closeButton) closeButton->onClick.AddListener([] { MediationSdk::Close(); });
    if (fullWindow) fullWindow->SetActive(false);
    if (banner) banner->SetActive(false);
}

void AdLayer::Update() {
    const MediationSdk::Showing& sh = MediationSdk::showing();
    if (sh.active != m_FullShown) SetFullShown(sh.active);
    if (m_FullShown) {
        const int left = static_cast<int>(std::ceil(std::max(0.0, sh.duration - sh.elapsed)));
        const bool canClose = MediationSdk::CanClose();
        if (left != m_ShownSeconds || canClose != m_ShownClose) {
            m_ShownSeconds = left;
            m_ShownClose = canClose;
            const bool rewarded = sh.format == MediationSdk::Format::Rewarded;
            if (kind) kind->text = rewarded ? "Rewarded video" : "Interstitial";
            std::string line;
            if (rewarded)
                line = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned!";
            else
                line =
                    left > 0 ? "Close in " + std::to_string(left) + " s" : "You can close the ad";
            if (countdown) countdown->text = line;
            if (closeButton) closeButton->gameObject()->SetActive(canClose);
        }
    }
    const bool bannerOn = MediationSdk::IsBannerVisible();
    // The buttons that stand on the banner's room move while nothing presses the screen: a
    // tap made as they moved would land beside the button it was meant for. A banner that
    // goes (no-ads bought) leaves at once all the same, and its room closes after the tap.
    if (bannerOn == m_BannerShown) return;
    if (PointerBusy()) {
        if (!bannerOn && banner) banner->SetActive(false);
        return;
    }
    m_BannerShown = bannerOn;
    if (banner) banner->SetActive(bannerOn);
    // Every screen's room for the banner opens and closes with it, inactive screens too,
    // so that a screen shown later already has its buttons above the strip.
    if (engine::Scene* scene = gameObject()->scene())
        for (BannerAdsUI* room : scene->FindObjectsOfType<BannerAdsUI>(true))
            room->SetBannerShown(bannerOn);
}

bool AdLayer::PointerBusy() {
    // A release counts too: its tap is decided where the button stands in that frame.
    return engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0) ||
           engine::Input::touchCount() > 0;
}

void AdLayer::SetFullShown(bool shown) {
    m_FullShown = shown;
    m_ShownSeconds = -1;
    if (fullWindow) fullWindow->SetActive(shown);
    engine::AudioMixer& mixer = engine::AudioMixer::Main();
    if (shown) {
        m_SavedTimeScale = engine::Time::timeScale();
        engine::Time::set_timeScale(0.0f);
        if (!mixer.GetFloat("Music", m_SavedMusic)) m_SavedMusic = 0.0f;
        mixer.SetFloat("Music", engine::AudioMixer::kSilentDecibels);
    } else {
        engine::Time::set_timeScale(m_SavedTimeScale);
        mixer.SetFloat("Music", m_SavedMusic);
    }
}

void AdLayer::OnDestroy() {
    if (m_FullShown) SetFullShown(false);
}

}  // namespace Kavro
