// Shortcuts from a component to its object.
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return m_GameObject ? m_GameObject->transform() : nullptr;
}

const std::string& Component::tag() const {
    return m_GameObject->tag();
}

}  // namespace engine
