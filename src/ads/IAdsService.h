// The ad service the game shows banners, interstitials and rewarded ads through.
#pragma once

#include <functional>
#include <string>

#include "ads/AdsEnum.h"
#include "ads/AdsEventArgs.h"

namespace Kavro {

class IAdsService {
public:
    using AdsCallback = std::function<void(const AdsEventArgs&)>;
    virtual ~IAdsService() = default;

    virtual std::string GetInfo(AdsEnum adsType) = 0;
    virtual bool IsAcceptGDPR() = 0;
    // Callbacks may be empty.
    virtual void Load(AdsEnum adsType, AdsCallback loadCallback) = 0;
    virtual void Show(AdsEnum adsType, AdsCallback showCallback) = 0;
    virtual void SetOnClick(AdsEnum adsType, std::function<void()> clickCallback) = 0;
    virtual bool IsLoaded(AdsEnum adsType) = 0;
    virtual void Hide(AdsEnum adsType) = 0;
    virtual double GetEcpm(AdsEnum adsType) = 0;
    // Screen pixels.
    virtual float GetBannerHeight() = 0;
};

}  // namespace Kavro
