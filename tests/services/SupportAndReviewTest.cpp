// The hub's support side: the log file and the mail that names it, the privacy link, the
// store review and the advertising id, which reaches the support file and no log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/PlayerSecret.h"
#include "data/SecurityPlayerPrefs.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/sdk/AdvertisingIdClient.h"
#include "platform/sdk/ReviewSdk.h"
#include "support/LogCapture.h"
#include "support/ServicesFixture.h"

namespace {

class SupportAndReviewTest : public testing_support::ServicesTest {
protected:
    // The opener belongs to the application and not to the fixture. It records each address and
    // returns true, so the hub sees a success and no real mail or browser window opens.
    SupportAndReviewTest() {
        engine::Application::set_urlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The installed function holds this fixture's pointer, so it has to be replaced before the
    // fixture is gone.
    ~SupportAndReviewTest() override { engine::Application::set_urlOpener({}); }
    // Reads the whole file as one string; a file that cannot be opened gives an empty string,
    // which the prefix check then rejects.
    std::string LogFile() {
        std::ifstream in(Kavro::ServicesController::LogFilePath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> opened;
};

TEST_F(SupportAndReviewTest, TheMailNamesALogFileWithTheRecentLogAndTheRecordsEnciphered) {
    // Captures from before the boot, so the last loop also covers what is logged when the
    // advertising id arrives.
    testing_support::LogCapture log;
    BootHub();
    auto player = std::make_shared<Kavro::PlayerSecret>();
    player->level = 23;
    player->playerProfileName = "Mira";
    // The record must be in the pool before SendEmail, which writes it into the file.
    Kavro::Pool::Set<Kavro::PlayerSecret>(player);
    engine::Log::Info("a line the support side needs");
    Hub()->SendEmail();

    const std::string text = LogFile();
    // rfind with position 0 tests for a prefix: it can match at the very start or not at all.
    ASSERT_EQ(text.rfind("IDFA:", 0), 0u);
    const std::string idfa = Hub()->UserIDFA();
    ASSERT_EQ(idfa.size(), 36u) << "the id arrived after the ads step";
    // Skips the 5 characters of "IDFA:" and takes the 36 of the id.
    EXPECT_EQ(text.substr(5, 36), idfa);
    EXPECT_NE(text.find("\n\nLog:\n["), std::string::npos);
    EXPECT_NE(text.find("a line the support side needs"), std::string::npos);
    const auto playerAt = text.find("\n\nPlayerData:\n2");
    const auto serviceAt = text.find("\n\nServiceData:\n2");
    ASSERT_NE(playerAt, std::string::npos);
    ASSERT_NE(serviceAt, std::string::npos);
    // The marker is 15 characters long: two line breaks, the 11 of "PlayerData:", one line break
    // and the 2. The cipher text runs from there to the ServiceData marker, so a changed heading
    // needs a new offset.
    const std::string cipher = text.substr(playerAt + 15, serviceAt - playerAt - 15);
    const auto plain = Kavro::SecurityPlayerPrefs::Decrypt(cipher);
    ASSERT_TRUE(plain);
    EXPECT_NE(plain->find("\"playerProfileName\":\"Mira\""), std::string::npos);
    EXPECT_EQ(text.find("Mira"), std::string::npos) << "the record is not in the clear";

    ASSERT_EQ(opened.size(), 1u);
    const std::string& mail = opened[0];
    EXPECT_EQ(
        mail.rfind("mailto:help@example.test?subject=Domino%20Puzzle%20IOS%20Support&body=", 0), 0u)
        << mail;
    // The body is percent-encoded: %3A is a colon, %20 a space, %2C a comma and %0A a line break.
    EXPECT_NE(mail.find("version%3A%20"), std::string::npos);
    EXPECT_NE(mail.find("Hello%2C%20%0A"), std::string::npos);
    EXPECT_NE(mail.find("log.txt"), std::string::npos) << "the body names the file to attach";
    // The advertising id is whole only in the support file.
    for (const auto& m : log.messages)
        EXPECT_EQ(m.condition.find(idfa), std::string::npos) << m.condition;
}

TEST_F(SupportAndReviewTest, ALogFileThatCannotBeWrittenStillOpensTheMail) {
    BootHub();
    // A directory under the log file's name makes opening it for writing fail, without relying on
    // file permissions.
    std::filesystem::create_directory(Kavro::ServicesController::LogFilePath());
    testing_support::LogCapture log;
    Hub()->SendEmail();
    EXPECT_TRUE(log.Contains("Log file is in use", engine::LogType::Warning));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SupportAndReviewTest, AMailAddressThatCouldAddHeadersOpensNothing) {
    // Covers an empty address, extra fields added through "?" or "&", a space, and a name without
    // "@".
    for (const char* bad : {"", "a@b.c?cc=x@y.z", "a@b.c&bcc=x", "x y@z", "nobody"}) {
        SCOPED_TRACE(bad);
        Restart();
        auto config = testing_support::TestServicesConfig();
        config->emailSupport = bad;
        BootHub(config);
        Hub()->SendEmail();
    }
    // The list belongs to the fixture and is not emptied by Restart, so one check at the end
    // covers all five addresses.
    EXPECT_TRUE(opened.empty());
}

TEST_F(SupportAndReviewTest, ThePrivacyLinkOpensOnlyWhenSet) {
    BootHub();
    Hub()->OpenPrivacyPolicyURL();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.test/privacy"}));
    Restart();
    auto config = testing_support::TestServicesConfig();
    config->privacyPolicy = "   ";
    BootHub(config);
    Hub()->OpenPrivacyPolicyURL();
    // Still the one entry from the first boot: a link of nothing but spaces counts as not set.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SupportAndReviewTest, TheReviewLaunchesWithItsTokenAndFailuresAreOnlyLogged) {
    BootHub();
    ASSERT_TRUE(Hub()->HasReviewToken());
    Hub()->RateUs();
    EXPECT_EQ(engine::sdk::ReviewSdk::launchCount(), 1);

    Restart();
    // The script must be in place before the boot, since the review token is requested during the
    // start.
    engine::sdk::ReviewSdk::set_script({.requestError = 7});
    testing_support::LogCapture log;
    BootHub();
    EXPECT_FALSE(Hub()->HasReviewToken());
    EXPECT_TRUE(log.Contains("request review info error:7", engine::LogType::Error));
    Hub()->RateUs();
    EXPECT_TRUE(log.Contains("rate us", engine::LogType::Warning));
    // The count carries over from the first run, so 1 means that this run launched nothing.
    EXPECT_EQ(engine::sdk::ReviewSdk::launchCount(), 1) << "no token, no sheet";

    Restart();
    engine::sdk::ReviewSdk::set_script({.launchError = 3});
    BootHub();
    Hub()->RateUs();
    // Gives the launch result the frames it needs to arrive before the log is checked.
    Settle();
    EXPECT_TRUE(log.Contains("launch review error:3", engine::LogType::Error));
}

TEST_F(SupportAndReviewTest, TheAdvertisingIdIsKeptPerInstallAndMissingOneStaysEmpty) {
    BootHub();
    const std::string first = Hub()->UserIDFA();
    EXPECT_TRUE(Hub()->IsHaveIDFA());
    Restart();
    BootHub();
    // A new run must find the stored id again instead of making another one.
    EXPECT_EQ(Hub()->UserIDFA(), first);

    Restart();
    engine::sdk::AdvertisingIdClient::set_script({.fails = true});
    testing_support::LogCapture log;
    BootHub();
    EXPECT_FALSE(Hub()->IsHaveIDFA());
    EXPECT_TRUE(log.Contains("advertising id is not available", engine::LogType::Warning));
}

}  // namespace
