// The module host's part of the scene: developer menu (with its frame-time readout and log
// viewer), spreadsheet relay and notification behaviour live under it (see SceneContext.h for
// where and how to add).
#include "devtools/CheatCode.h"
#include "devtools/GoogleSheetToCSV.h"
#include "devtools/LogReporter.h"
#include "devtools/ShowFPS.h"
#include "framework/Controllers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "scene/SceneContext.h"
#include "services/NotificationBehaviour.h"
#include "services/ServicesController.h"

namespace scene {

void AddModules(SceneContext& ctx) {
    engine::GameObject* menuObject = ctx.scene.CreateGameObject("CheatCode", ctx.modules);
    // The readout and the viewer sit beside the menu, which finds them there.
    menuObject->AddComponent<_KavroModules::ShowFPS>();
    menuObject->AddComponent<_KavroModules::LogReporter>();
    auto* menu = menuObject->AddComponent<_KavroModules::CheatCode>();
    menu->positionActivate = 6;
    menu->topOffset = 0;
    menu->deviceId = [] {
        auto* services = Kavro::Controllers::Get<Kavro::ServicesController>();
        return services ? services->UserIDFA() : std::string();
    };
    menu->requestDeviceId = [] {
        if (auto* services = Kavro::Controllers::Get<Kavro::ServicesController>())
            services->ReadAdvertisingId();
    };
    menu->setGameInputEnabled = [](bool on) {
        if (auto* events = engine::ui::EventSystem::current()) events->set_inputEnabled(on);
    };

    engine::GameObject* relay = ctx.scene.CreateGameObject("GoogleSheetToCSV", ctx.modules);
    relay->AddComponent<_KavroModules::GoogleSheetToCSV>();

    ctx.scene.CreateGameObject("NotificationBehaviour", ctx.modules)
        ->AddComponent<_KavroModules::NotificationBehaviour>();
}

}  // namespace scene
