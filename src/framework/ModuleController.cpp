// The module host's wake step.
#include "framework/ModuleController.h"

#include "framework/IModule.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"

namespace Kavro {

// A missing key counts as off, and so does a stored value other than 1, such as 0 or 2. In the
// editor the preference is not read.
bool ModuleController::IsLogEnabled() {
    return engine::Application::isEditor() || (engine::PlayerPrefs::HasKey(LOG_ENABLED_KEY) &&
                                               engine::PlayerPrefs::GetInt(LOG_ENABLED_KEY) == 1);
}

// Drops the references only. Awake fills just the empty slots, so without this a module that is
// still alive would keep its slot.
void ModuleController::ResetStatics() {
    instance = nullptr;
    cheatCode = nullptr;
    googleSheetToCsv = nullptr;
    notificationBehaviour = nullptr;
}

void ModuleController::Awake() {
    // The early return keeps a duplicate from changing the shared slots, the frame rate or the log
    // filter.
    if (instance && instance.get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    for (IModule* module : GetComponentsInChildren<IModule>(true)) {
        // IModule is not a Behaviour, so this casts across to the other base; a module without
        // that base is skipped.
        auto* behaviour = dynamic_cast<engine::Behaviour*>(module);
        if (!behaviour) continue;
        switch (module->ModuleKind()) {
            case IModule::Kind::CheatCode:
                // The first module of a kind wins; a second one found later is ignored.
                if (!cheatCode) cheatCode = behaviour;
                break;
            case IModule::Kind::GoogleSheetToCSV:
                if (!googleSheetToCsv) googleSheetToCsv = behaviour;
                break;
            case IModule::Kind::NotificationBehaviour:
                if (!notificationBehaviour) notificationBehaviour = behaviour;
                break;
        }
    }
    engine::Application::set_targetFrameRate(60);
    engine::Log::set_filterLogType(IsLogEnabled() ? engine::LogType::Log
                                                  : engine::LogType::Warning);
}

}  // namespace Kavro
