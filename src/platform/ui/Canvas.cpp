// The registry of enabled canvases.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasUpdater.h"

namespace engine::ui {

// Disabled canvases above are ignored, so a canvas below a disabled one counts as a root and is
// laid out by itself.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled())
            return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk does not stop at the first hit: the last one found is the topmost enabled canvas.
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled())
            root = c;
    return root;
}

void Canvas::FitToScreen() {
    RectTransform* root = rectTransform();
    if (!root) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    auto* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->isActiveAndEnabled()) scaleFactor = scaler->ComputeScaleFactor({w, h});
    // Both the size below and the local scale use this value, so zero or less falls back to 1 to
    // keep the division valid.
    const float scale = scaleFactor > 0 ? scaleFactor : 1.0f;
    root->SetAnchors({0, 0}, {0, 0});
    root->set_pivot({0.5f, 0.5f});
    // The size is divided by the scale that is applied again below: a 1080 pixel width at scale
    // 0.5 is 2160 units. The position is not divided, as it places the centred pivot in screen
    // pixels.
    root->set_sizeDelta({w / scale, h / scale});
    root->set_anchoredPosition({w / 2, h / 2});
    root->transform()->set_localScale({scale, scale, 1});
    root->transform()->set_localRotation(Quaternion::identity());
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdater::Update();
}

void Canvas::OnEnable() {
    // A second entry would make CanvasUpdater lay out and draw the canvas twice.
    if (std::find(s_Enabled.begin(), s_Enabled.end(), this) == s_Enabled.end())
        s_Enabled.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(s_Enabled, this);
}

Canvas::~Canvas() {
    // The list holds raw pointers, so a canvas must not outlive its entry's removal.
    std::erase(s_Enabled, this);
}

}  // namespace engine::ui
