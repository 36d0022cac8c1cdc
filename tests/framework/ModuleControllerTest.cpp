// The module host: one instance, published modules, the log switch.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/IModule.h"
#include "framework/ModuleController.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace {

using Kavro::ModuleController;

// Checks the host that finds modules below its own object and publishes them in static slots. The
// two small module classes only report a kind, and the host is expected to fill the slot for that
// kind. The instance, the slots, the log filter and the preferences outlive a single test, so the
// fixture resets them and keeps preferences in a temporary folder.
class Menu : public engine::Behaviour, public Kavro::IModule {
public:
    Kind ModuleKind() const override { return Kind::CheatCode; }
};
class Reminders : public engine::Behaviour, public Kavro::IModule {
public:
    Kind ModuleKind() const override { return Kind::NotificationBehaviour; }
};

class ModuleControllerTest : public testing_support::SceneTest {
protected:
    ModuleControllerTest() {
        ModuleController::ResetStatics();
        engine::PlayerPrefs::UseFile(folder / "prefs.sqlite");
    }
    ~ModuleControllerTest() override {
        ModuleController::ResetStatics();
        // Creating a host changes the global log filter, so it is put back to Warning for the
        // tests that follow.
        engine::Log::set_filterLogType(engine::LogType::Warning);
    }
    // Members are initialised before the constructor body runs, so the folder already exists when
    // UseFile is given a path in it.
    testing_support::TempFolder folder{"module-controller"};
    ModuleController* Build() {
        // The scope spans the whole build because the host is added before the modules it has to
        // find.
        engine::Scene::ConstructionScope build(scene);
        auto* root = scene.CreateGameObject("Modules");
        auto* host = root->AddComponent<ModuleController>();
        auto* menu = scene.CreateGameObject("Menu", root->transform());
        menu->AddComponent<Menu>();
        // Switching Menu off also makes its child inactive in the hierarchy, so both modules are
        // looked up while inactive, one of them two levels down.
        menu->SetActive(false);
        auto* deep = scene.CreateGameObject("deep", menu->transform());
        deep->AddComponent<Reminders>();
        return host;
    }
};

TEST_F(ModuleControllerTest, PublishesModulesAndKeepsOneInstance) {
    ModuleController* host = Build();
    EXPECT_EQ(ModuleController::instance.get(), host);
    EXPECT_NE(ModuleController::Module<Menu>(ModuleController::cheatCode), nullptr)
        << "inactive modules are found too";
    EXPECT_NE(ModuleController::Module<Reminders>(ModuleController::notificationBehaviour),
              nullptr);
    // No module of this kind was built, so its slot stays null.
    EXPECT_EQ(ModuleController::googleSheetToCsv.get(), nullptr);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);

    auto* second = scene.CreateGameObject("second");
    // The Ref turns false once the object is destroyed, whereas the raw pointer would be left
    // dangling.
    engine::Ref<engine::GameObject> alive(second);
    second->AddComponent<ModuleController>();
    EXPECT_FALSE(alive) << "a second host destroys its own object at once";
    EXPECT_EQ(ModuleController::instance.get(), host);
}

TEST_F(ModuleControllerTest, LogSwitchSetsTheFilter) {
    struct Case {
        bool set;
        int value;
        engine::LogType filter;
    };
    // Only a stored 1 opens the filter to Log; no entry, 0 and 2 all give Warning.
    for (const Case& c :
         {Case{false, 0, engine::LogType::Warning}, Case{true, 0, engine::LogType::Warning},
          Case{true, 1, engine::LogType::Log}, Case{true, 2, engine::LogType::Warning}}) {
        // Without this reset the next host could count as a second one and destroy its own object.
        ModuleController::ResetStatics();
        engine::PlayerPrefs::DeleteAll();
        if (c.set) engine::PlayerPrefs::SetInt(ModuleController::LOG_ENABLED_KEY, c.value);
        // Error is not the expected result of any case, so a pass proves that the host set the
        // filter itself.
        engine::Log::set_filterLogType(engine::LogType::Error);
        auto* go = scene.CreateGameObject("host");
        go->AddComponent<ModuleController>();
        EXPECT_EQ(engine::Log::filterLogType(), c.filter) << c.set << " " << c.value;
        scene.DestroyImmediate(go);
    }
}

}  // namespace
