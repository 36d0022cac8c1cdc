// What the authoring tool calls a prefab: a function that builds a fresh object tree under a
// parent and returns its root. Instantiate() runs it and wakes the new objects afterwards.
#pragma once

#include <functional>

namespace engine {

class GameObject;
class Transform;

using Template = std::function<GameObject*(Transform* parent)>;

}  // namespace engine
