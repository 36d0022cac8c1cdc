// What the parts of the scene are built into: the parents every area adds its objects under,
// and the loaded configuration.
//
// The scene is built in this order (GameScene.cpp): the module host first (its wake sets the
// log switch, so it comes before every other wake), then the static-objects container and
// the dispatcher, then the persistent controllers (under `staticControllers`), the
// controllers under the dispatcher (under `dispatcher`), the groups and screens (roots of
// their own), and the modules (under `modules`). The dispatcher's lists follow the same
// order: persistent controllers first, then its own. Within each parent, areas add their
// objects in the order of the calls in BuildGameScene.
//
// Adding a controller or group: open your area's file (one per subsystem, listed below), make
// a child of the right parent with `ctx.scene.CreateGameObject("Name", parent)`, add your
// component and set its fields, exactly as an authoring tool would. A controller must sit at
// most two levels below its parent to be discovered and driven (a direct child, or a child
// of a direct child). Groups are found anywhere in the scene. Fill the configuration's
// references to your assets and templates through `ctx.config` (it is loaded first).
#pragma once

#include <memory>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace Kavro {
class GameConfig;
}

namespace scene {

struct SceneContext {
    engine::Scene& scene;
    std::shared_ptr<Kavro::GameConfig> config;
    engine::Transform* staticControllers = nullptr;  // persistent controllers, walked first
    engine::Transform* dispatcher = nullptr;         // the EventController's object
    engine::Transform* modules = nullptr;            // the ModuleController's object
};

// One function per area and parent, each in its area's file (scene/<Area>Scene.cpp).
// Persistent controllers, under ctx.staticControllers:
void AddServicesControllers(SceneContext& ctx);  // services hub, A/B tests, notifications
void AddAdsControllers(SceneContext& ctx);       // ads
void AddShopControllers(SceneContext& ctx);      // purchases and restore
// Controllers under ctx.dispatcher:
void AddDataControllers(SceneContext& ctx);      // the data controller, holder of the config
void AddGameFlowControllers(SceneContext& ctx);  // the game flow controller
void AddUiControllers(SceneContext& ctx);        // UI flow, sound
void AddTutorialControllers(SceneContext& ctx);  // tutorial
void AddDevtoolsControllers(SceneContext& ctx);  // cheat code and test controllers
// Groups and screens, as roots:
void AddBoardGroups(SceneContext& ctx);  // board and undo
void AddUiGroups(SceneContext& ctx);     // canvas, screens, popups, toasts, effects
void AddAdsGroups(SceneContext& ctx);    // the ad layer over every canvas
// The consent screen, a root canvas of its own that holds back the start until answered:
void AddConsentScreen(SceneContext& ctx);
// Modules under ctx.modules (developer menu, spreadsheet relay, notification behaviour; each
// implements Kavro::IModule so that the host publishes it):
void AddModules(SceneContext& ctx);

}  // namespace scene
