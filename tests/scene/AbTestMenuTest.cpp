// The developer menu's A/B entries in the whole game: the test list with the applied one
// chosen, a choice that applies another test at once and is kept, and its group list.
#include <gtest/gtest.h>

#include "data/IDataService.h"
#include "devtools/CheatCode.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/store/PlayerPrefs.h"
#include "scene/GameScene.h"
#include "services/ABTestController.h"
#include "services/ServicesController.h"
#include "support/GameStatics.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace {

// Builds the whole game scene over a temporary data folder and works the developer menu as a user
// would: pick a dropdown value, then run the entry's action. Results are read back from the A/B
// controller and from the stored data. The game's statics outlive a scene, so they are reset
// before and after each test.
class AbTestMenuTest : public testing_support::SceneTest {
protected:
    AbTestMenuTest() {
        Reset();
        engine::Application::set_persistentDataPath(folder.str());
        engine::PlayerPrefs::UseFile(folder / engine::PlayerPrefs::kFileName);
    }
    ~AbTestMenuTest() override {
        // Loading an empty scene replaces the game's before the reset, so its objects do not
        // outlast the statics they use.
        scene.Load([](engine::Scene&) {});
        Reset();
        engine::PlayerPrefs::UseFile("");
    }
    static void Reset() { testing_support::ResetGameStatics(); }
    testing_support::TempFolder folder{"ab-menu"};
};

TEST_F(AbTestMenuTest, ChoosingATestInTheMenuAppliesItAndKeepsTheChoice) {
    scene.Load(scene::BuildGameScene);
    Frames(3);
    auto* menu = Kavro::ModuleController::Module<_KavroModules::CheatCode>(
        Kavro::ModuleController::cheatCode);
    auto* ab = Kavro::Controllers::Get<Kavro::ABTestController>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(ab->appliedTest(), "AB_20240920");

    auto* tests = menu->GetCheatCodeParam("AB Test Config");
    ASSERT_NE(tests, nullptr);
    EXPECT_EQ(tests->dropdownParam.options,
              (std::vector<std::string>{"AB_20240906", "AB_20240920"}));
    EXPECT_EQ(tests->dropdownParam.selected(), "AB_20240920");
    // The value is an index into the options, and 0 is the test not applied at the start. The
    // action then applies it.
    tests->dropdownParam.value = 0;
    tests->action(*tests);
    EXPECT_EQ(ab->appliedTest(), "AB_20240906");
    EXPECT_EQ(Kavro::Controllers::Get<Kavro::ServicesController>()->DataSecure()->GetString(
                  Kavro::ABTestController::FORCE_SET_AB_KEY, ""),
              "AB_20240906");

    // Looked up after the switch, because the groups listed are those of the test now applied.
    auto* groups = menu->GetCheatCodeParam("AB Test Version");
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->dropdownParam.options,
              (std::vector<std::string>{"AB_20240906_v1", "AB_20240906_v2"}));
    groups->dropdownParam.value = 1;
    groups->action(*groups);
    // The group is stored as its index under the test's name; the default of -1 cannot be mistaken
    // for a stored choice.
    EXPECT_EQ(Kavro::Controllers::Get<Kavro::ServicesController>()->DataNormal()->GetInt(
                  "AB_20240906", -1),
              1);
    EXPECT_EQ(ab->ranActions(), std::vector<std::string>{"UpdateAb20240906"});
}

}  // namespace
