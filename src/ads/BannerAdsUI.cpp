// The banner placeholder's sizing and the screen parts it lifts.
#include "ads/BannerAdsUI.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace Kavro {

void BannerAdsUI::SetSize(float size) {
    const float h = std::clamp(size, kMinSize, kMaxSize);
    if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>())
        rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, h);
    if (auto* layout = gameObject()->GetComponent<engine::ui::LayoutElement>())
        layout->minHeight = h;
    PlaceRestingParts();
}

void BannerAdsUI::SetBannerShown(bool shown) {
    m_Shown = shown;
    gameObject()->SetActive(shown);
    PlaceRestingParts();
}

float BannerAdsUI::height() const {
    const auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    return rect ? rect->rect().height : 0.0f;
}

void BannerAdsUI::PlaceRestingParts() {
    // The first placement remembers where the scene put each part, so that hiding the banner
    // brings it back there and a second banner size never adds to the first.
    if (m_RestY.size() != restingOnTop.size()) {
        m_RestY.clear();
        for (const auto& part : restingOnTop)
            m_RestY.push_back(part ? part->anchoredPosition().y : 0.0f);
    }
    if (m_RestBottom.size() != endingOnTop.size()) {
        m_RestBottom.clear();
        for (const auto& part : endingOnTop)
            m_RestBottom.push_back(part ? part->offsetMin().y : 0.0f);
    }
    const float lift = m_Shown ? height() : 0.0f;
    for (size_t i = 0; i < endingOnTop.size(); ++i) {
        engine::ui::RectTransform* part = endingOnTop[i].get();
        if (!part) continue;
        engine::Vector2 bottom = part->offsetMin();
        bottom.y = m_RestBottom[i] + lift;
        part->set_offsetMin(bottom);
    }
    for (size_t i = 0; i < restingOnTop.size(); ++i) {
        engine::ui::RectTransform* part = restingOnTop[i].get();
        if (!part) continue;
        engine::Vector2 p = part->anchoredPosition();
        p.y = m_RestY[i] + lift;
        part->set_anchoredPosition(p);
    }
}

}  // namespace Kavro
