// The settings and profile popups as a player uses them: the sound switches heard at once and
// kept through a restart, the links, quitting by level, and the name and picture.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/PlayerSecret.h"
#include "framework/Game.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "support/HomeDriverFixture.h"
#include "support/LogCapture.h"
#include "ui/PopupProfile.h"
#include "ui/PopupSettingV2.h"
#include "ui/ScreenHome.h"
#include "ui/SwitchLook.h"
#include "ui/UIGroup.h"
#include "ui/UISettings.h"

namespace {

using Kavro::Pool;
using testing_support::json;

// Works the settings and profile popups through the driver's presses and then checks each effect
// in several places: the player's data, the stored preferences, the audio mixer and what the
// widgets show. ReturningPlayer or Start brings the game up, Press follows a path in the canvas,
// and a second Start stands for a restart that must read everything back. Objects fetched from the
// pool belong to one run, so the tests look them up again after a restart. The mixer, the
// preferences and the URL opener are shared by the whole process, so tests set or reset them on
// purpose.
class SettingsProfileTest : public testing_support::HomeDriverFixture {
protected:
    // The opener is process-wide and one test installs a lambda that refers to its local vector,
    // so it is cleared before another test could call it.
    ~SettingsProfileTest() override { engine::Application::set_urlOpener({}); }

    Kavro::PlayerSecret* Player() { return Pool::Get<Kavro::PlayerSecret>(); }
    Kavro::UIGroup* Ui() { return Pool::Get<Kavro::UIGroup>(); }
    // Returns decibels, where 0 means unattenuated. The start value 1 matches neither 0 nor the
    // silent level, so a parameter that GetFloat left unwritten would not pass for a real setting.
    static float Volume(const char* name) {
        float db = 1;
        engine::AudioMixer::Main().GetFloat(name, db);
        return db;
    }
    static bool Shows(engine::ui::Button* button) {
        return button->GetComponent<Kavro::SwitchLook>()->IsOn();
    }
    // Needs the home screen to be showing, since the button pressed belongs to it.
    void OpenSettings() {
        Press("Canvas/ScreenHome/mainPanel/settingButton");
        ASSERT_TRUE(Ui()->popupSettingV2->IsShow);
    }
};

TEST_F(SettingsProfileTest, TheSwitchesActAtOnceThroughTheMixerAndSurviveARestart) {
    ReturningPlayer(6);
    OpenSettings();
    auto* popup = dynamic_cast<Kavro::PopupSettingV2*>(Ui()->popupSettingV2.get());
    EXPECT_TRUE(Shows(popup->btnSound));
    EXPECT_EQ(Volume("Music"), 0.0f);
    Press("Canvas/PopupSettingV2/MainPanel/RowMusic/btnSound");
    EXPECT_FALSE(Player()->isMusicOn);
    EXPECT_FALSE(Shows(popup->btnSound));
    EXPECT_EQ(Volume("Music"), engine::AudioMixer::kSilentDecibels) << "heard at once";
    // The fallback is 1, so reading 0 proves that the key was really stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MUSIC_ON", 1), 0);
    // The effects switch twice is back where it was.
    Press("Canvas/PopupSettingV2/MainPanel/RowSound/btnVibration");
    // The button is called btnVibration, but it sits in RowSound and flips isSoundOn and the
    // mixer's Sound parameter.
    EXPECT_FALSE(Player()->isSoundOn);
    EXPECT_EQ(Volume("Sound"), engine::AudioMixer::kSilentDecibels);
    Press("Canvas/PopupSettingV2/MainPanel/RowSound/btnVibration");
    EXPECT_TRUE(Player()->isSoundOn);
    EXPECT_EQ(Volume("Sound"), 0.0f);

    engine::AudioMixer::Main().SetFloat("Music", 0);  // a new process starts with a fresh mixer
    Start();
    EXPECT_FALSE(Player()->isMusicOn);
    EXPECT_TRUE(Player()->isSoundOn);
    // The mixer was just put back to 0, so silence here can only come from the start applying the
    // stored switch.
    EXPECT_EQ(Volume("Music"), engine::AudioMixer::kSilentDecibels);
    OpenSettings();
    // Fetched again because the restart builds a new interface; the earlier popup pointer must not
    // be used from here on.
    auto* again = dynamic_cast<Kavro::PopupSettingV2*>(Ui()->popupSettingV2.get());
    EXPECT_FALSE(Shows(again->btnSound));
    EXPECT_TRUE(Shows(again->btnVibration));
}

TEST_F(SettingsProfileTest, AStoredSwitchThatIsNeitherZeroNorOneCountsAsOnWithAWarning) {
    Start();
    // Written between two starts, so the second start meets the odd value as something already
    // stored.
    engine::PlayerPrefs::SetInt("MUSIC_ON", 7);
    engine::PlayerPrefs::Save();
    // Silenced beforehand, so that a volume of 0 after the start shows the switch was applied and
    // not just left alone.
    engine::AudioMixer::Main().SetFloat("Music", engine::AudioMixer::kSilentDecibels);
    Start();
    EXPECT_EQ(Volume("Music"), 0.0f) << "the start applied the switch as on";
    EXPECT_TRUE(Player()->isMusicOn);
    // Opened after the start, so the warning it finds comes from the MusicOn call below.
    testing_support::LogCapture log;
    EXPECT_TRUE(Kavro::UISettings::MusicOn());
    EXPECT_TRUE(log.Contains("the stored switch MUSIC_ON is 7, neither 0 nor 1: it counts as on",
                             engine::LogType::Warning));
}

TEST_F(SettingsProfileTest, PrivacyOpensItsPageAndSupportComposesAMailNamingTheLogFile) {
    ReturningPlayer(6);
    std::vector<std::string> opened;
    engine::Application::set_urlOpener([&](const std::string& url) {
        opened.push_back(url);
        // Reports the link as opened, so nothing leaves the test while the address is recorded.
        return true;
    });
    OpenSettings();
    Press("Canvas/PopupSettingV2/MainPanel/btnPrivacy");
    Press("Canvas/PopupSettingV2/MainPanel/btnFeedback");
    // Asserted rather than expected, because the checks below index both entries. Their order
    // follows the presses: privacy first, then support.
    ASSERT_EQ(opened.size(), 2u);
    // A backward search starting at position 0 can match only there, so a result of 0 means the
    // text begins with this prefix.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u) << opened[0];
    EXPECT_EQ(opened[1].rfind("mailto:", 0), 0u) << opened[1];
    EXPECT_NE(opened[1].find("log.txt"), std::string::npos) << "the body names the log file";
    EXPECT_TRUE(std::filesystem::exists(data / "log.txt"));
}

TEST_F(SettingsProfileTest, RestoreShowsOnlyWhilePurchasesAreOn) {
    ReturningPlayer(6);
    auto* popup = dynamic_cast<Kavro::PopupSettingV2*>(Ui()->popupSettingV2.get());
    OpenSettings();
    EXPECT_TRUE(popup->btnRestorePurchase->gameObject()->activeSelf());
    Press("Canvas/PopupSettingV2/MainPanel/btnClose");
    // Changed while the popup is closed: the restore button has to follow the flag at the next
    // opening.
    Pool::Get<Kavro::Game>()->activeIAP = false;
    OpenSettings();
    EXPECT_FALSE(popup->btnRestorePurchase->gameObject()->activeSelf());
}

TEST_F(SettingsProfileTest, InGameQuitGoesHomeFromTheBackHomeLevelAndRestartsTheLevelBelowIt) {
    // Levels 4 and 5 lie on the two sides of the limit: the same btnQuit leads back into the game
    // at 4 and to the home screen at 5. The retry button at 7 stays in the game although quitting
    // there would be allowed to go home.
    const struct {
        int level;
        const char* button;
        const char* focus;
    } cases[] = {
        {4, "btnQuit", "ScreenInGame"},
        {5, "btnQuit", "ScreenHome"},
        {7, "retryButton", "ScreenInGame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.button);
        ReturningPlayer(c.level);
        // Some levels start on the home screen and others directly in the game, so Play is pressed
        // only where it is needed.
        if (Focus() == "ScreenHome") Press(testing_support::kPlay);
        ASSERT_EQ(Focus(), "ScreenInGame");
        Press("Canvas/ScreenInGame/TopBar/btnBack");
        ASSERT_TRUE(Ui()->popupSettingInGame->IsShow);
        Press(std::string("Canvas/PopupSettingInGame/MainPanel/") + c.button);
        // Past the first ad level an interstitial may come first.
        Ok({{"cmd", "wait"}, {"seconds", 5}});
        const json state = Ok({{"cmd", "state"}});
        EXPECT_EQ(state["focus"], c.focus);
        // Neither quitting nor retrying may move the player to another level.
        EXPECT_EQ(state["level"], c.level);
        EXPECT_FALSE(Ui()->popupSettingInGame->IsShow);
    }
}

TEST_F(SettingsProfileTest, TheNameFieldKeepsACleanNameAndBringsTheOldOneBack) {
    ReturningPlayer(6);
    Press("Canvas/ScreenHome/mainPanel/avatarButton");
    auto* popup = dynamic_cast<Kavro::PopupProfile*>(Ui()->popupPlayerProfile.get());
    ASSERT_TRUE(popup && popup->IsShow);
    const std::string first = Player()->playerProfileName;
    EXPECT_EQ(first.rfind("Player", 0), 0u) << "a new player is given a name";
    // Covers trimming, blank input, a control character, a two-byte UTF-8 letter, 26 letters cut
    // to 16, and a byte that is not valid UTF-8. Refused input keeps the previous name.
    const struct {
        std::string typed;
        std::string kept;  // "" keeps the name before
    } cases[] = {
        {"  Ada  ", "Ada"},
        {"", ""},
        {"   ", ""},
        {"Tab\there", ""},
        {"Zo\u00eb", "Zo\u00eb"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"bad\xff", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Read anew in each pass, because the cases build on one another: after "Ada" the next
        // three inputs are refused, and each must leave "Ada" in place.
        const std::string before = Player()->playerProfileName;
        popup->OnNameEdited(c.typed);
        const std::string expected = c.kept.empty() ? before : c.kept;
        EXPECT_EQ(Player()->playerProfileName, expected);
        // The field itself must be corrected too, otherwise it would go on showing text that was
        // not accepted.
        EXPECT_EQ(popup->playerNameInputField->text(), expected);
    }
    // One frame lets the change reach the saved data. The last input was refused, so the saved
    // name is the one cut to 16 letters.
    Ok({{"cmd", "frames"}, {"n", 1}});
    EXPECT_EQ(Ok({{"cmd", "state"}})["saved"]["playerProfileName"], "ABCDEFGHIJKLMNOP");
}

TEST_F(SettingsProfileTest, ThePictureGridIsRebuiltAtEachOpeningAndTheChoiceStays) {
    ReturningPlayer(6);
    auto* popup = dynamic_cast<Kavro::PopupProfile*>(Ui()->popupPlayerProfile.get());
    // The second opening is the real check: buttons left over from the first would make the child
    // count twice the number of pictures.
    for (int opening = 0; opening < 2; ++opening) {
        Press("Canvas/ScreenHome/mainPanel/avatarButton");
        EXPECT_EQ(popup->listBtnIcon.size(), popup->listIconImage.size());
        EXPECT_GE(popup->listIconImage.size(), 12u);
        EXPECT_EQ(popup->frameContaint->childCount(), popup->listIconImage.size())
            << "one button per picture after opening " << opening + 1;
        Press("Canvas/PopupProfile/MainPanel/btnClose");
    }
    Press("Canvas/ScreenHome/mainPanel/avatarButton");
    Press("Canvas/PopupProfile/MainPanel/frameContaint/Avatar7");
    EXPECT_EQ(Player()->playerProfileIconId, 7);
    auto* home = Pool::Get<Kavro::ScreenHome>();
    // The id is used directly as an index into the picture list, so id 7 must show entry 7, on the
    // home screen as well.
    EXPECT_EQ(home->iconPlayerProfile->sprite.texture, popup->listIconImage[7].texture);
    Start();
    EXPECT_EQ(Player()->playerProfileIconId, 7);
    // Both pointers are renewed after the restart, so the comparison uses the objects of the new
    // run.
    home = Pool::Get<Kavro::ScreenHome>();
    popup = dynamic_cast<Kavro::PopupProfile*>(Ui()->popupPlayerProfile.get());
    EXPECT_EQ(home->iconPlayerProfile->sprite.texture, popup->listIconImage[7].texture);
}

TEST_F(SettingsProfileTest, APictureIdOutOfRangeShowsTheFirstWithAWarning) {
    ReturningPlayer(6);
    testing_support::LogCapture log;
    Ok({{"cmd", "player"}, {"set", {{"playerProfileIconId", 999}}}});
    EXPECT_TRUE(log.Contains("profile picture 999 does not exist; the first picture is shown",
                             engine::LogType::Warning));
    auto* popup = dynamic_cast<Kavro::PopupProfile*>(Ui()->popupPlayerProfile.get());
    EXPECT_EQ(Pool::Get<Kavro::ScreenHome>()->iconPlayerProfile->sprite.texture,
              popup->listIconImage[0].texture);
    // The bad id is replaced in the player's data too, not only covered up by showing the first
    // picture.
    EXPECT_EQ(Player()->playerProfileIconId, 0);
}

}  // namespace
