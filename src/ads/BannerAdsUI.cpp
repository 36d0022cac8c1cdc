// The banner placeholder's sizing.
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
}

}  // namespace Kavro
