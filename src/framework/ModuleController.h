// The host of the developer and notification modules, and the owner of the log switch.
//
// One instance survives scene loads; a second one destroys its own object at once. When it
// wakes it publishes the modules found among its descendants (inactive ones included, see
// IModule), sets the target frame rate to 60 and the log filter: everything when the
// preference LOG_ENABLED_KEY holds 1 (or in the authoring tool), warnings and errors
// otherwise. Place it before the dispatcher in the scene, so that the switch applies to the
// start-up messages too.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Kavro {

class ModuleController : public engine::Behaviour {
public:
    static constexpr const char* LOG_ENABLED_KEY = "LOG_ENABLED_KEY";

    static inline engine::Ref<ModuleController> instance;
    // Typed by their modules: `ModuleController::Module<CheatCode>(ModuleController::cheatCode)`.
    static inline engine::Ref<engine::Behaviour> cheatCode;
    static inline engine::Ref<engine::Behaviour> googleSheetToCsv;
    static inline engine::Ref<engine::Behaviour> notificationBehaviour;

    template <typename T>
    static T* Module(const engine::Ref<engine::Behaviour>& field) {
        return dynamic_cast<T*>(field.get());
    }

    // Whether the log switch asks for every message.
    static bool IsLogEnabled();
    // Forgets the instance and the modules (tests).
    static void ResetStatics();

    void Awake() override;
};

}  // namespace Kavro
