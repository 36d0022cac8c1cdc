// What the driver reports about the UI, and where it can press: objects found by their path
// ("Canvas/ScreenInGame/undoHelper", inactive ones included), with their widget type, active
// and interactable flags, text and screen rectangle (top-left origin, like the driver's points).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/math/Vector2.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

class UiReport {
public:
    // The object at a path of names from a root, active or not; null when there is none.
    static engine::GameObject* Find(const engine::Scene& scene, const std::string& path);
    static std::string PathOf(const engine::GameObject& go);

    // The answer of `ui` for one object.
    static nlohmann::ordered_json Describe(engine::GameObject& go);
    // The answer of `ui_tree`: every object with a rectangle, in hierarchy order.
    static nlohmann::ordered_json Tree(const engine::Scene& scene);

    // Where a tap presses the object, in the engine's bottom-left screen space; false, with
    // the reason in `error`, when it is hidden, covered or not interactable.
    static bool PressPoint(engine::GameObject& go, engine::Vector2& point, std::string& error);
};

}  // namespace app
