// Marks a screen element that keeps room for the bottom banner; sized once the ad SDK is up.
// While the banner shows, the screen parts that rest on this room are lifted by its height, so
// that the banner never covers a button.
#pragma once

#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace Kavro {

class BannerAdsUI : public _BaseBehaviour {
public:
    static constexpr float kMinSize = 100.0f;
    static constexpr float kMaxSize = 400.0f;
    // What sits on the banner's room; each keeps the place the scene gave it while no banner
    // shows.
    std::vector<engine::Ref<engine::ui::RectTransform>> restingOnTop;
    // Stretched parts (a scrolling list) whose bottom edge ends on the banner's room: they
    // keep their top and grow shorter, so nothing in them goes under what rests on the room.
    std::vector<engine::Ref<engine::ui::RectTransform>> endingOnTop;

    // Height in canvas units, kept within 100 .. 400; the width stays.
    void SetSize(float size);
    // The room is there (and what rests on it lifted) exactly while the banner shows.
    void SetBannerShown(bool shown);
    float height() const;

private:
    void PlaceRestingParts();
    bool m_Shown = false;
    std::vector<float> m_RestY;
    std::vector<float> m_RestBottom;
};

}  // namespace Kavro
