// The registry of enabled canvases.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasUpdater.h"

namespace engine::ui {

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdater::Update(); }

void Canvas::OnEnable() {
    if (std::find(s_Enabled.begin(), s_Enabled.end(), this) == s_Enabled.end()) s_Enabled.push_back(this);
}

void Canvas::OnDisable() { std::erase(s_Enabled, this); }

Canvas::~Canvas() { std::erase(s_Enabled, this); }

}  // namespace engine::ui
