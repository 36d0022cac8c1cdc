// WorldRenderer: what counts as visible.
#include "platform/render/WorldRenderer.h"

#include "platform/core/GameObject.h"

namespace engine {

bool WorldRenderer::IsVisible() const {
    const GameObject* go = gameObject();
    return enabled && color.a > 0.0f && go && go->activeInHierarchy() && !go->destroyPending() &&
           !destroyPending();
}

}  // namespace engine
