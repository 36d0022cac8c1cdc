// Reading the UI for the driver.
#include "app/UiReport.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace app {

using json = nlohmann::ordered_json;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Answers questions about the UI from the live scene, keeping no state of its own. Find walks a
// path down to an object and PathOf builds the path back up; Describe turns one object into JSON,
// and Tree does so for the whole scene through AddTree. PressPoint applies the same visibility and
// interactability rules as Describe, then confirms with a raycast that a tap would land.
// Rectangles stay in bottom-left space and are flipped only for the JSON.
template <typename T>
T* Own(const GameObject& go) {
    return go.GetComponent<T>();
}

// The order decides when an object carries several of these: a button with an Image beside it must
// report as Button, so the plain graphics come after the controls.
const char* WidgetType(const GameObject& go) {
    if (Own<ui::InputField>(go)) return "InputField";
    if (Own<ui::Toggle>(go)) return "Toggle";
    if (Own<ui::Button>(go)) return "Button";
    if (Own<ui::ScrollRect>(go)) return "ScrollRect";
    if (Own<ui::Text>(go)) return "Text";
    if (Own<ui::Image>(go)) return "Image";
    if (Own<ui::Canvas>(go)) return "Canvas";
    return "RectTransform";
}

// The object's own text; for a button, a toggle or a field, the first text below it (its label).
const ui::Text* TextOf(const GameObject& go) {
    if (const auto* t = Own<ui::Text>(go)) return t;
    // Inactive labels count too, so a hidden control still reports its text.
    return Own<ui::Selectable>(go) ? go.GetComponentInChildren<ui::Text>(/*includeInactive=*/true)
                                   : nullptr;
}

struct Groups {
    float alpha = 1;
    bool interactable = true;
};

// The canvas groups from the object up, each combining with those above unless it ignores them.
Groups GroupsOver(const GameObject& go) {
    Groups g;
    for (const engine::Transform* t = go.transform(); t; t = t->parent()) {
        const auto* group = Own<ui::CanvasGroup>(*t->gameObject());
        // A disabled group is passed over entirely, its ignoreParentGroups included.
        if (!group || !group->isActiveAndEnabled()) continue;
        g.alpha *= group->alpha;
        g.interactable = g.interactable && group->interactable;
        // Tested after combining, so the ignoring group itself still counts: alphas 0.5 and 0.5
        // give 0.25, and anything above a group that ignores its parents is left out.
        if (group->ignoreParentGroups) break;
    }
    return g;
}

// The screen rectangle in the engine's bottom-left space.
engine::Rect ScreenRect(const ui::RectTransform& rt) {
    // Taking the extremes of all corners makes their order irrelevant; a rotated object gets its
    // enclosing box.
    const auto corners = rt.GetWorldCorners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The top edge is y + height from below: on a screen 1920 high, y 100 with height 200 becomes 1920
// - 300 = 1620.
json TopLeftRect(const engine::Rect& r) {
    return {{"x", r.x},
            {"y", float(engine::Screen::height()) - (r.y + r.height)},
            {"width", r.width},
            {"height", r.height}};
}

bool Interactable(const GameObject& go) {
    if (const auto* s = Own<ui::Selectable>(go)) return s->IsInteractable();
    return GroupsOver(go).interactable;
}

void AddTree(GameObject& go, json& out) {
    // An object without a rectangle is not listed, but its children are still visited.
    if (Own<ui::RectTransform>(go)) out.push_back(UiReport::Describe(go));
    for (const auto& child : go.transform()->children()) AddTree(*child, out);
}

}  // namespace

// An empty path gives null, and a trailing slash is ignored. Among siblings of one name the first
// not pending destruction wins; there is no going back to try the others if the rest of the path
// fails below it.
GameObject* UiReport::Find(const engine::Scene& scene, const std::string& path) {
    std::stringstream parts(path);
    std::string name;
    GameObject* at = nullptr;
    while (std::getline(parts, name, '/')) {
        GameObject* next = nullptr;
        const auto& candidates = at ? at->transform()->children() : scene.roots();
        for (const auto& c : candidates) {
            if (c->name() == name && !c->destroyPending()) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

std::string UiReport::PathOf(const GameObject& go) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

json UiReport::Describe(GameObject& go) {
    // Must come before the rectangle is read, which otherwise could reflect an outdated layout.
    ui::CanvasUpdater::UpdateIfStale();
    json j = {{"path", PathOf(go)}, {"type", WidgetType(go)}, {"active", go.activeInHierarchy()}};
    const Groups groups = GroupsOver(go);
    j["visible"] = go.activeInHierarchy() && groups.alpha > 0;
    j["interactable"] = Interactable(go);
    const ui::Text* text = TextOf(go);
    // Null means there is no text component, as opposed to one holding an empty string.
    j["text"] = text ? json(text->text) : json(nullptr);
    if (const auto* rt = Own<ui::RectTransform>(go)) j["rect"] = TopLeftRect(ScreenRect(*rt));
    return j;
}

json UiReport::Tree(const engine::Scene& scene) {
    json objects = json::array();
    for (const auto& root : scene.roots())
        if (!root->destroyPending()) AddTree(*root, objects);
    return {{"objects", objects}};
}

// The checks run from the object's own state to its surroundings, so the error names the first
// obstacle met. The point is already written when the off-screen or raycast check fails, so
// callers must go by the return value.
bool UiReport::PressPoint(GameObject& go, engine::Vector2& point, std::string& error) {
    const std::string path = PathOf(go);
    const auto* rt = Own<ui::RectTransform>(go);
    if (!rt) {
        error = path + " is not a UI object";
        return false;
    }
    if (!go.activeInHierarchy() || GroupsOver(go).alpha <= 0) {
        error = path + " is hidden";
        return false;
    }
    if (!Interactable(go)) {
        error = path + " is not interactable";
        return false;
    }
    ui::CanvasUpdater::UpdateIfStale();
    const engine::Rect r = ScreenRect(*rt);
    // The centre of the enclosing box: x 100, y 200, 80 by 40 gives (140, 220).
    point = {r.x + r.width / 2, r.y + r.height / 2};
    if (point.x < 0 || point.y < 0 || point.x > engine::Screen::width() ||
        point.y > engine::Screen::height()) {
        error = path + " is off the screen";
        return false;
    }
    GameObject* hit = ui::CanvasUpdater::Raycast(point);
    // A hit on a descendant counts as well, such as a button's label lying over it.
    const bool ours = hit && (hit == &go || hit->transform()->IsChildOf(go.transform()));
    if (!ours) {
        error =
            hit ? path + " is covered by " + PathOf(*hit) : path + " takes no taps at its centre";
        return false;
    }
    return true;
}

}  // namespace app
