// The consent screen over the whole game: a fresh install waits on it with nothing woken,
// the privacy button opens the page and keeps the panel, accept (a tap or Enter) stores the
// answer and goes on to level 1, and the next start passes straight through.
#include <gtest/gtest.h>

#include <optional>

#include "app/UiReport.h"
#include "devtools/CheatCode.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "scene/GameScene.h"
#include "services/ConsentController.h"
#include "services/IConsentService.h"
#include "services/ServicesController.h"
#include "support/GameStatics.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "ui/ScreenInGame.h"

namespace {

using Kavro::ConsentController;

// Runs the built game scene frame by frame around the consent panel, with the preferences file in
// a temporary folder and the url opener replaced by a list. Start builds and loads the scene; Stop
// drops it, resets the statics and reloads the preferences, so a Start after a Stop plays the part
// of a second launch on the same data. Tap and Key feed the input, and each of them moves the game
// two frames. The settings touched are shared by the whole process, so the destructor puts them
// back.
class ConsentTest : public testing_support::SceneTest {
protected:
    ConsentTest() {
        Reset();
        // Switched off so that the panel really asks. The flag is static and outlives the fixture,
        // hence the destructor turns it on again.
        ConsentController::s_AcceptForTools = false;
        engine::Application::set_persistentDataPath(folder.str());
        engine::PlayerPrefs::UseFile(folder / engine::PlayerPrefs::kFileName);
        // The opener captures this fixture, so the destructor must clear it before the list it
        // writes to is gone.
        engine::Application::set_urlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~ConsentTest() override {
        // The scene goes before the statics are reset, in the same order as in Stop.
        game.reset();
        ConsentController::s_AcceptForTools = true;
        engine::Application::set_urlOpener(nullptr);
        Reset();
        engine::PlayerPrefs::UseFile("");
    }
    static void Reset() { testing_support::ResetGameStatics(); }
    void Start() {
        game.emplace();
        game->Load(scene::BuildGameScene);
        // A start that passes straight through has these three frames to wake the services, since
        // the test checks Woken right after Start.
        Frames(3);
    }
    // The end of the program: the scene and registries go, the data folder stays.
    void Stop() {
        game.reset();
        Reset();
        engine::PlayerPrefs::Reload();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->Tick(1.0f / 60.0f);
            // Comes after the Tick, so input fed before Frames is still fresh when that tick reads
            // it.
            engine::Input::NewFrame();
        }
    }
    ConsentController* Consent() { return game->FindObjectOfType<ConsentController>(true); }
    // A hub that is not registered counts as not woken.
    bool Woken() {
        auto* hub = Kavro::Controllers::Get<Kavro::ServicesController>();
        return hub && hub->isInitAwake;
    }
    bool Playing() {
        for (auto* s : game->FindObjectsOfType<Kavro::ScreenInGame>(true))
            if (s->IsShow) return true;
        return false;
    }
    // Asks for a point where the button can be pressed, then gives the press and the release a
    // frame each so that both are seen. A failed assertion here leaves only this helper, and the
    // test goes on.
    void Tap(const std::string& name) {
        engine::GameObject* go = Consent()->panelConsent->transform()->Find(name)->gameObject();
        engine::Vector2 p;
        std::string error;
        ASSERT_TRUE(app::UiReport::PressPoint(*go, p, error)) << name << ": " << error;
        engine::Input::FeedPointerButton(0, true, p);
        Frames(1);
        engine::Input::FeedPointerButton(0, false, p);
        Frames(1);
    }
    void Key(engine::KeyCode key) {
        engine::Input::FeedKey(key, true);
        Frames(1);
        engine::Input::FeedKey(key, false);
        Frames(1);
    }

    testing_support::TempFolder folder{"consent"};
    // Optional so that one test can build and drop the scene several times.
    std::optional<engine::Scene> game;
    std::vector<std::string> opened;
};

TEST_F(ConsentTest, AFreshInstallWaitsOnThePanelUntilAcceptedAndALaterStartPassesThrough) {
    for (bool byKeyboard : {false, true}) {
        SCOPED_TRACE(byKeyboard ? "Enter" : "tap");
        Start();
        ASSERT_NE(Consent(), nullptr);
        EXPECT_TRUE(Consent()->IsAsking());
        EXPECT_FALSE(Consent()->loadingObj->activeSelf()) << "the answer is known: no waiting";
        // Two seconds of game time, long enough to show that the panel does not time out into a
        // start.
        Frames(120);
        EXPECT_FALSE(Woken()) << "nothing wakes before the answer";
        EXPECT_FALSE(Playing());
        EXPECT_TRUE(Kavro::Controllers::Get<Kavro::ServicesController>()->StartSteps().empty());

        Tap("btnConsentURL");
        EXPECT_EQ(opened, std::vector<std::string>{"https://dominopuzzle.invalid/privacy"});
        EXPECT_TRUE(Consent()->IsAsking()) << "the page opens, the panel stays";
        // Asks for the key itself, because a read with a default could not tell a missing answer
        // from a stored default.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(Kavro::IConsentService::IS_ACCEPT_CONSENT));

        if (byKeyboard)
            Key(engine::KeyCode::Return);
        else
            Tap("btnAccept");
        EXPECT_FALSE(Consent()->IsAsking());
        EXPECT_FALSE(Consent()->canvasConsent->activeSelf());
        EXPECT_TRUE(Woken());
        Frames(60);
        EXPECT_TRUE(Playing()) << "on to level 1";
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Kavro::IConsentService::IS_ACCEPT_CONSENT, 0), 1);

        Stop();
        Start();
        EXPECT_FALSE(Consent()->canvasConsent->activeSelf()) << "answered once, never again";
        EXPECT_TRUE(Woken());
        Frames(60);
        EXPECT_TRUE(Playing());

        // The next round starts from a fresh install again.
        Stop();
        // Wipes what the accepted round stored; otherwise the Enter round would start already
        // answered.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        // The check above compares the whole list, so a url left from the tap round would fail the
        // next one.
        opened.clear();
    }
}

TEST_F(ConsentTest, TheWaitingMarkTurnsClockwise) {
    Start();
    ConsentController* c = Consent();
    // Shown by hand, since the mark stays hidden when the answer is already known.
    c->loadingObj->SetActive(true);
    const float before = c->loadingObj->transform()->localEulerAngles().z;
    Frames(30);
    const float after = c->loadingObj->transform()->localEulerAngles().z;
    // Half a second at 150 degrees a second, clockwise: z falls by 75 (mod 360).
    float turned = before - after;
    // Angles wrap: a turn from 0 to 285 gives 0 - 285 = -285, and adding 360 makes it 75.
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 75.0f, 1.0f);
}

// Testers may open the developer menu on the consent screen: its commands must not start the
// services behind the player's back.
TEST_F(ConsentTest, TheDeveloperMenuOnThePanelStartsNoService) {
    Start();
    ASSERT_TRUE(Consent()->IsAsking());
    auto* menu = Kavro::ModuleController::Module<_KavroModules::CheatCode>(
        Kavro::ModuleController::cheatCode);
    ASSERT_NE(menu, nullptr);
    menu->SetCheatCodeState(_KavroModules::CheatCode::ShowCheatCodeState::ShowCheatCode);
    // Both commands must be accepted as presses; the checks below then show that they had no
    // effect on the services.
    for (const char* entry : {"Set Rev all ad", "RESET Player Data but same AB test"})
        EXPECT_TRUE(menu->Press(entry)) << entry;
    Frames(3);
    EXPECT_FALSE(Woken());
    EXPECT_TRUE(Kavro::Controllers::Get<Kavro::ServicesController>()->StartSteps().empty());
    EXPECT_FALSE(engine::Application::quitRequested()) << "nothing was reset, so no quit";
    EXPECT_FALSE(menu->GetCheatCodeParam("Set Rev all ad")->message.empty());
}

}  // namespace
