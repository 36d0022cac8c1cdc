// Instance ids and liveness of scene objects.
#include "platform/core/Object.h"

namespace engine {

namespace {
int32_t g_NextInstanceId = 1;
}

Object::Object() : m_InstanceId(g_NextInstanceId++), m_Alive(std::make_shared<bool>(true)) {}

Object::~Object() {
    *m_Alive = false;
}

}  // namespace engine
