// The hub's side of the A/B tests: binding the group store and reporting each draw.
#include "framework/Controllers.h"
#include "generation/RandomPro.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "services/ABTestConfig.h"
#include "services/AnalyticABTestModule.h"
#include "services/EventParams.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace Kavro {

namespace {
// The third "_"-part of "AB_20240920_v2" without its "v"; 1 when that is not a number.
int32_t ReportedVersion(const std::string& group) {
    size_t start = 0;
    for (int part = 0; part < 2 && start != std::string::npos; ++part) {
        start = group.find('_', start);
        if (start != std::string::npos) ++start;
    }
    if (start != std::string::npos && start < group.size()) {
        const size_t end = group.find('_', start);
        const std::string third = group.substr(start, end == std::string::npos ? end : end - start);
        if (third.size() > 1)
            if (auto n = ParseAbNumber(std::string_view(third).substr(1))) return *n;
    }
    engine::Log::Error("Version Ab is not a number");
    return 1;
}
}  // namespace

void ServicesController::BindAbTests() {
    // The draw gets a generator of its own, seeded from the shared one without moving it:
    // the boards of a seeded run stay what they were before the tests existed.
    const engine::Random::State before = engine::Random::state();
    RandomPro random;
    engine::Random::set_state(before);
    m_ABTest = std::make_unique<AnalyticABTestModule>(*m_DataNormal, config->abTestConfigs,
                                                      std::move(random));
}

IAnalyticABTestService* ServicesController::ABTest() {
    Init();
    return m_ABTest.get();
}

void ServicesController::SetUpAbTest(const ABTestConfig& abTest) {
    SetUpAbTest(abTest, m_IsNewInstall);
}

void ServicesController::SetUpAbTest(const ABTestConfig& abTest, bool isNewInstall) {
    if (!ABTest()) return;
    const std::string key = abTest.KeyName;
    m_ABTest->SetUpTest(abTest, isNewInstall, [this, key](const std::string& group) {
        engine::Log::Info("AB Test event:" + group);
        const int32_t version = ReportedVersion(group);
        engine::Log::Info("AbTest event value:" + std::to_string(version));
        EventParams params{{"version", group}};
        PushEvent(key, static_cast<float>(version), &params);
        SetUserProperty("AB_Version", group);
    });
}

}  // namespace Kavro
