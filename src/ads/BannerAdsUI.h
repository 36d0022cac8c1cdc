// Marks a screen element that keeps room for the bottom banner; sized once the ad SDK is up.
#pragma once

#include "framework/_BaseBehaviour.h"

namespace Kavro {

class BannerAdsUI : public _BaseBehaviour {
public:
    static constexpr float kMinSize = 100.0f;
    static constexpr float kMaxSize = 400.0f;
    // Height in canvas units, kept within 100 .. 400; the width stays.
    void SetSize(float size);
};

}  // namespace Kavro
