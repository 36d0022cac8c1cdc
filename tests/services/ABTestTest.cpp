// A/B tests: draws by weight from a seeded generator, the validation that skips a broken test,
// the stored group kept and read back across restarts and reported once, and the test each
// start applies, with its actions and the label the player record keeps per app version.
#include <gtest/gtest.h>

#include "data/IDataService.h"
#include "data/JsonDotNetModule.h"
#include "data/PlayerPrefsModule.h"
#include "data/PlayerSecret.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "platform/app/Random.h"
#include "platform/app/Application.h"
#include "services/ABTestController.h"
#include "services/AnalyticABTestModule.h"
#include "services/AnalyticEventMock.h"
#include "support/LogCapture.h"
#include "support/ServicesFixture.h"

namespace {

using Kavro::ABTestConfig;
using Kavro::AnalyticABTestModule;

// Makes one group per weight, named key_v1, key_v2 and so on. Group names count from 1 while
// stored group indexes count from 0, so index 1 is "_v2". Tests that need a broken config start
// from this one and spoil a single field.
ABTestConfig AbTest(const std::string& key, std::vector<int32_t> weights, bool active = true) {
    ABTestConfig t;
    t.KeyName = key;
    t.IsActive = active;
    for (size_t i = 0; i < weights.size(); ++i)
        t.ListEventsAB.push_back(key + "_v" + std::to_string(i + 1));
    // The move comes last because the loop above still needs the size of weights.
    t.ListRandomRatio = std::move(weights);
    return t;
}

// The type must match exactly, but the text may sit anywhere inside the message, so callers pass
// only the part that identifies the problem.
bool Logged(const testing_support::LogCapture& log, engine::LogType type, const std::string& text) {
    for (const engine::LogMessage& m : log.messages)
        if (m.type == type && m.condition.find(text) != std::string::npos) return true;
    return false;
}

class ABTestTest : public testing_support::ServicesTest {
protected:
    Kavro::JsonDotNetModule json;
    // Declared after json because members are initialised in order of declaration and this one is
    // built from it.
    Kavro::PlayerPrefsModule store{json};
};

// Draws 8000 times per case and compares each group's share with weight divided by total weight:
// weights {1, 3} give 1/4 and 3/4.
TEST_F(ABTestTest, DrawsFollowTheWeights) {
    struct Case {
        std::vector<int32_t> weights;
        std::vector<double> share;
    };
    const Case cases[] = {
        {{1, 3}, {0.25, 0.75}},
        {{2, 0, 1}, {2.0 / 3, 0.0, 1.0 / 3}},
        {{0, 0}, {0.5, 0.5}},  // nothing to weigh: a uniform draw
        {{}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
    };
    constexpr int kDraws = 8000;
    for (const Case& c : cases) {
        std::vector<Kavro::ABTestConfig> none;
        // A fresh module with the same seed for each case makes the counts repeatable and
        // independent of the order of the cases.
        AnalyticABTestModule module(store, none, Kavro::RandomPro(20240920));
        std::vector<int> count(c.share.size());
        for (int i = 0; i < kDraws; ++i) {
            // The group count is passed separately from the weights; in the last case the weights
            // are empty and it alone says there are three groups.
            const int32_t index =
                module.GetRandomIndexByRatioList(c.weights, static_cast<int32_t>(c.share.size()));
            // Fatal checks, because the index is used on count right after.
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int32_t>(c.share.size()));
            ++count[static_cast<size_t>(index)];
        }
        // For an even split, the standard deviation of a share over 8000 draws is about 0.0056, so
        // a tolerance of 0.025 leaves more than four of them.
        for (size_t g = 0; g < c.share.size(); ++g)
            EXPECT_NEAR(count[g] / double(kDraws), c.share[g], 0.025)
                << "group " << g << " of " << c.weights.size() << " weights";
    }
}

// Each case breaks one rule of a test's config. SetUpTest must then log an error naming the
// problem, call no report callback and store no group, leaving GetValue to answer with the
// default.
TEST_F(ABTestTest, BrokenTestsAreLoggedAndNotDrawn) {
    struct Case {
        const char* why;
        ABTestConfig test;
        const char* error;
    };
    ABTestConfig unnamed = AbTest("AB_20240920", {1, 1});
    unnamed.ListEventsAB[1] = "AB_20240920_blue";
    ABTestConfig duplicate = AbTest("AB_20240920", {1, 1});
    duplicate.ListEventsAB[1] = duplicate.ListEventsAB[0];
    // Leaves two groups with one weight.
    ABTestConfig shortWeights = AbTest("AB_20240920", {1, 1});
    shortWeights.ListRandomRatio.pop_back();
    const Case cases[] = {
        {"all weights zero", AbTest("AB_20240920", {0, 0}), "Sum ratio = 0:AB_20240920"},
        {"group not named test_vN", unnamed, "AB_20240920_blue"},
        {"same group twice", duplicate, "Duplicate event name:AB_20240920"},
        {"fewer weights than groups", shortWeights, "not same size:AB_20240920"},
        {"name without a date", AbTest("AB_soon", {1}), "AB_soon"},
        {"no name", AbTest("", {1}), "Key name is empty"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        std::vector<ABTestConfig> configs{c.test};
        AnalyticABTestModule module(store, configs, Kavro::RandomPro(1));
        bool reported = false;
        // The second argument is whether this is a new install. True is passed so that the install
        // rule cannot be what keeps the test from being drawn.
        module.SetUpTest(c.test, true, [&](const std::string&) { reported = true; });
        EXPECT_TRUE(Logged(log, engine::LogType::Error, c.error)) << c.why;
        EXPECT_FALSE(reported) << c.why;
        EXPECT_FALSE(module.HasValue(c.test.KeyName)) << c.why;
        EXPECT_EQ(module.GetValue(c.test.KeyName, 0), 0) << c.why << ": the default group";
    }
}

// Walks one module through the rules in sequence. The steps share the store and the list of
// reports, so later checks depend on what earlier ones left there.
TEST_F(ABTestTest, StoredGroupRules) {
    ABTestConfig newOnly = AbTest("AB_20240906", {1, 1});
    newOnly.IsOnlyNewInstall = true;
    newOnly.DefaultValue = 1;
    // The weights {5, 0} would always draw group 0, so finding group 1 stored shows that the
    // forced value was used instead of a draw.
    ABTestConfig forced = AbTest("AB_20240920", {5, 0});
    forced.IsForceValue = true;
    forced.ForceValue = 1;
    ABTestConfig idle = AbTest("AB_20240801", {1}, false);
    std::vector<ABTestConfig> configs{newOnly, forced, idle};
    AnalyticABTestModule module(store, configs, Kavro::RandomPro(7));
    std::vector<std::string> reported;
    auto log = [&](const std::string& g) { reported.push_back(g); };

    module.SetUpTest(newOnly, false, log);
    EXPECT_FALSE(module.HasValue("AB_20240906")) << "an updating player is not drawn";
    // The config's DefaultValue of 1 takes precedence over the 0 passed in, which is only the
    // answer for a test the module does not know.
    EXPECT_EQ(module.GetValue("AB_20240906", 0), 1) << "so the default group answers";
    module.SetUpTest(idle, true, log);
    EXPECT_FALSE(module.HasValue("AB_20240801")) << "an inactive test takes nobody";

    module.SetUpTest(forced, true, log);
    // The -1 tells a missing key apart from a stored group 0.
    EXPECT_EQ(store.GetInt("AB_20240920", -1), 1) << "the forced group is stored";
    EXPECT_EQ(store.GetInt("VerAB_20240920", 0), 1);
    EXPECT_EQ(reported, std::vector<std::string>{"AB_20240920_v2"});
    // Makes the stored group disagree with the forced one, so the next check can tell which of
    // them answers.
    store.SetInt("AB_20240920", 0);
    EXPECT_EQ(module.GetValue("AB_20240920", 0), 1) << "forced wins over what is stored";
    // The key now has a value, so this second call neither draws nor reports, and the list keeps
    // its single entry.
    module.SetUpTest(forced, true, log);
    EXPECT_EQ(reported.size(), 1u) << "a stored group is never drawn again";

    // A stored group the test no longer has.
    store.SetInt("AB_20240906", 5);
    EXPECT_EQ(module.GetValue("AB_20240906", 0), 1) << "5 of 2 groups wraps to group 1";
    testing_support::LogCapture warnings;
    store.SetInt("AB_20240906", -3);
    EXPECT_EQ(module.GetValue("AB_20240906", 0), 1) << "a negative index gives the default";
    EXPECT_TRUE(Logged(warnings, engine::LogType::Warning, "AB_20240906"));
    // With no config for the key there is no default group either, so the caller's own fallback
    // comes back.
    EXPECT_EQ(module.GetValue("not_a_test", 9), 9);
}

// The tests of the game: 20240906 then 20240920.
std::shared_ptr<Kavro::ServicesConfig> TwoTests() {
    // The older test is inactive, so a normal start draws only AB_20240920, with group 1 three
    // times as likely as group 0.
    auto config = testing_support::TestServicesConfig();
    config->abTestConfigs = {AbTest("AB_20240906", {1, 1}, false), AbTest("AB_20240920", {1, 3})};
    return config;
}

// The first start draws and reports a group. Three more starts with other random seeds must find
// the same group and send no event for it.
TEST_F(ABTestTest, TheDrawIsKeptAcrossRestartsAndReportedOnce) {
    BootHub<Kavro::ABTestController>(TwoTests());
    const int32_t first = Hub()->DataNormal()->GetInt("AB_20240920", -1);
    ASSERT_GE(first, 0);
    const std::string group = "AB_20240920_v" + std::to_string(first + 1);
    int reports = 0;
    for (const auto& e : Hub()->LoggingSink()->loggedEvents()) {
        if (e.eventName != "AB_20240920") continue;
        ++reports;
        // The event carries the group number counted from 1, matching the number in its name,
        // while the store holds the index counted from 0.
        EXPECT_FLOAT_EQ(e.value, static_cast<float>(first + 1));
        const auto* version = e.param.Find("version");
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(std::get<std::string>(*version), group);
    }
    EXPECT_EQ(reports, 1);
    const std::vector<std::pair<std::string, std::string>> property{{"AB_Version", group}};
    // Compares the whole list, so a second property or a repeat of this one would fail.
    EXPECT_EQ(Hub()->LoggingSink()->loggedProperties(), property);

    for (uint32_t seed : {1u, 2u, 3u}) {
        // Saving comes before Restart so that the drawn group is there for the next start to read.
        Hub()->SaveData();
        Restart();
        // Seeded before the hub boots, so that a start which wrongly drew again would not simply
        // repeat the same random sequence.
        engine::Random::InitState(seed);
        BootHub<Kavro::ABTestController>(TwoTests());
        EXPECT_EQ(Hub()->DataNormal()->GetInt("AB_20240920", -1), first) << "seed " << seed;
        for (const auto& e : Hub()->LoggingSink()->loggedEvents())
            EXPECT_NE(e.eventName, "AB_20240920") << "a kept group is not reported again";
    }
}

TEST_F(ABTestTest, EachStartAppliesOneTestAndRecordsItPerAppVersion) {
    // The version is global to the process, so it is kept here and put back on the last line for
    // the tests that follow.
    const std::string appVersion = engine::Application::version();
    engine::Application::set_version("1.0.0");
    BootHub<Kavro::ABTestController>(TwoTests());
    auto* ab = Kavro::Controllers::Get<Kavro::ABTestController>();
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(ab->appliedTest(), "AB_20240920") << "the last test with a group";
    // The older test runs its Result action and the applied test its Update action, in order of
    // the tests.
    EXPECT_EQ((ab->ranActions()),
              (std::vector<std::string>{"ResultAb20240906", "UpdateAb20240920"}));
    const int32_t group = Hub()->DataNormal()->GetInt("AB_20240920", -1);
    const std::string label = "AB_20240920_v" + std::to_string(group + 1);
    EXPECT_EQ(Kavro::Pool::Get<Kavro::PlayerSecret>()->dictUserVersion["1.0.0"], label);
    EXPECT_EQ(Kavro::Pool::Get<Kavro::Game>()->abVersion, group + 1);
    EXPECT_TRUE(Kavro::Pool::Get<Kavro::Game>()->activeIAP);
    EXPECT_FLOAT_EQ(Kavro::Pool::Get<Kavro::Game>()->timeDelayFullAds, 30.0f);

    // A tester forces the older test: only its own update action runs.
    ab->ForceSetAbTest("AB_20240906");
    // The list holds the actions of the latest application only; those from the start are gone.
    EXPECT_EQ((ab->ranActions()), (std::vector<std::string>{"UpdateAb20240906"}));

    // Version 1.1 of the app names the older test as its active one, and a tester forces the
    // newer one: the label is the active test's, and the 1.0 label stays.
    auto config = TwoTests();
    config->isVersionByPlatform = true;
    config->versionAndroid.abTest = "AB_20240906";
    config->abTestConfigs[0].platform = "ios";                  // not on this platform...
    // A second entry with the same key now sits at index 2, after the ios one at 0 and AB_20240920
    // at 1. It has a single group, so whatever is drawn, its label is "AB_20240906_v1".
    config->abTestConfigs.push_back(AbTest("AB_20240906", {1}));  // ...while this one is
    config->abTestConfigs.back().platform = "Android";
    // Written before the save and the restart, because the forced test is picked up by the next
    // boot.
    Hub()->DataSecure()->SetString(Kavro::ABTestController::FORCE_SET_AB_KEY, "AB_20240920");
    Hub()->SaveData();
    // A copy by value, put back into the pool after Restart, so that the label recorded under
    // 1.0.0 is carried into the second run.
    auto player = *Kavro::Pool::Get<Kavro::PlayerSecret>();
    Restart();
    Kavro::Pool::Set<Kavro::PlayerSecret>(std::make_shared<Kavro::PlayerSecret>(player));
    engine::Application::set_version("1.1.0");
    BootHub<Kavro::ABTestController>(config);
    ab = Kavro::Controllers::Get<Kavro::ABTestController>();
    EXPECT_TRUE(config->abTestConfigs[2].IsActive) << "switched on by the version";
    EXPECT_FALSE(config->abTestConfigs[1].IsActive) << "switched off by the version";
    // The forced test is applied even though the version made it inactive. What runs and what is
    // recorded differ here: the label below belongs to the active test.
    EXPECT_EQ(ab->appliedTest(), "AB_20240920") << "the forced test";
    EXPECT_EQ((ab->ranActions()),
              (std::vector<std::string>{"ResultAb20240906", "UpdateAb20240920"}))
        << "the other platform's test is not in the list";
    const auto& versions = Kavro::Pool::Get<Kavro::PlayerSecret>()->dictUserVersion;
    EXPECT_EQ(versions.at("1.0.0"), label);
    EXPECT_EQ(versions.at("1.1.0"), "AB_20240906_v1") << "the active test's label";
    engine::Application::set_version(appVersion);
}

// Covers the controller's fallback when the hub's setup leaves no test with a group: it logs an
// error, draws the latest active test in spite of its new-install rule, and applies it.
TEST_F(ABTestTest, NoStoredGroupDrawsTheLatestActiveTest) {
    auto config = TwoTests();
    config->abTestConfigs[1].IsOnlyNewInstall = true;
    testing_support::LogCapture log;
    // An update from a build without tests: not a new install, so the new-only test is skipped
    // by the hub and drawn by the controller's fallback.
    {
        Kavro::JsonDotNetModule j;
        Kavro::PlayerPrefsModule prefs(j);
        // The first-time flag is written as false and saved before the hub boots, so the hub takes
        // this for an existing install.
        prefs.SetBool(Kavro::ServicesController::SERVICE_FIRST_TIME, false);
        prefs.Save();
    }
    // Leaves AB_20240920 as the only active test, so the fallback has one candidate.
    config->abTestConfigs[0].IsActive = false;
    BootHub<Kavro::ABTestController>(config);
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "No AB Test, Use Latest AB Test"));
    // The fallback stores the group it draws, as a normal setup does.
    EXPECT_TRUE(Hub()->ABTest()->HasValue("AB_20240920"));
    EXPECT_EQ(Kavro::Controllers::Get<Kavro::ABTestController>()->appliedTest(), "AB_20240920");
}

}  // namespace
