// The ad placeholder bound until a real ad service is: ads are "loaded" only when told so,
// and every callback goes through the main-thread dispatcher, as an SDK's would.
#pragma once

#include "ads/IAdsService.h"

namespace Kavro {

class AdsMock : public IAdsService {
public:
    explicit AdsMock(bool isTestLoaded = false) : m_IsTestLoaded(isTestLoaded) {}

    std::string GetInfo(AdsEnum adsType) override;
    bool IsAcceptGDPR() override { return true; }
    void Load(AdsEnum adsType, AdsCallback loadCallback) override;
    void Show(AdsEnum adsType, AdsCallback showCallback) override;
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum) override { return m_IsTestLoaded; }
    void Hide(AdsEnum) override {}
    double GetEcpm(AdsEnum) override { return 0; }
    float GetBannerHeight() override;

private:
    bool m_IsTestLoaded;
};

}  // namespace Kavro
