// Sizing an object to a ratio.
#include "platform/ui/AspectRatioFitter.h"

namespace engine::ui {

// Without a parent rectangle an empty one is used, so sizes then come from sizeDelta alone.
void AspectRatioFitter::Apply() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const RectTransform* p = rt->parentRect();
    Apply(p ? p->rect() : Rect{});
}

void AspectRatioFitter::Apply(const Rect& parent) {
    RectTransform* rt = rectTransform();
    // The ratio is used as a divisor below, so zero and negative ratios leave the object as it is.
    if (!rt || aspectRatio <= 0) return;
    switch (aspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight: {
            const float w = rt->PlaceIn(parent).size.x;
            const float span = rt->anchorMax().y - rt->anchorMin().y;
            Vector2 sd = rt->sizeDelta();
            // The final height is the anchors' share of the parent plus sizeDelta, so that share
            // is subtracted. Width 200 at ratio 2 wants height 100; with parent height 300 and an
            // anchor span of 0.5, sizeDelta.y becomes 100 - 150 = -50.
            sd.y = w / aspectRatio - parent.height * span;
            rt->set_sizeDelta(sd);
            return;
        }
        case AspectMode::HeightControlsWidth: {
            const float h = rt->PlaceIn(parent).size.y;
            const float span = rt->anchorMax().x - rt->anchorMin().x;
            Vector2 sd = rt->sizeDelta();
            sd.x = h * aspectRatio - parent.width * span;
            rt->set_sizeDelta(sd);
            return;
        }
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // Fully stretched anchors make a zero sizeDelta mean the parent's own size, so only
            // one side needs correcting.
            rt->SetAnchors({0, 0}, {1, 1});
            rt->set_anchoredPosition({0, 0});
            Vector2 sd{0, 0};
            const bool parentWider = parent.height * aspectRatio < parent.width;
            // For a 400 x 200 parent and ratio 1, FitInParent narrows x by 200 to give 200 x 200,
            // while EnvelopeParent adds 200 to y to give 400 x 400.
            if (parentWider != (aspectMode == AspectMode::FitInParent))
                sd.y = parent.width / aspectRatio - parent.height;
            else
                sd.x = parent.height * aspectRatio - parent.width;
            rt->set_sizeDelta(sd);
            return;
        }
    }
}

}  // namespace engine::ui
