// The A/B group store over the plain store: each test's group is drawn by weight once (per
// install, or at the first start at which the test is active) with the generator it was given,
// kept under the test's name, and read back on every start.
#pragma once

#include <string>
#include <vector>

#include "generation/RandomPro.h"
#include "services/ABTestConfig.h"
#include "services/IAnalyticABTestService.h"

namespace Kavro {

class IDataService;

class AnalyticABTestModule : public IAnalyticABTestService {
public:
    static constexpr const char* VERSION_PREFIX = "Ver";

    // `configs` is read, not copied: a test switched on or off by version after binding is
    // seen here. It must outlive the module.
    AnalyticABTestModule(IDataService& data, const std::vector<ABTestConfig>& configs,
                         RandomPro random);

    void SetUpTest(const ABTestConfig& config, bool isNewInstall,
                   const std::function<void(const std::string&)>& actionLog) override;
    bool IsActive(const std::string& keyNameAB) override;
    bool HasValue(const std::string& keyNameAB) override;
    int32_t GetValue(const std::string& keyNameAB, int32_t defaultValue) override;
    void SetValue(const std::string& keyNameAB, int32_t value) override;
    const ABTestConfig* GetConfig(const std::string& keyNameAB) override;

    // An index by weight: r uniform in [0, total], the first index whose running sum of
    // positive weights reaches r; a uniform index over `itemLength` when no weight wins.
    int32_t GetRandomIndexByRatioList(const std::vector<int32_t>& ratio, int32_t itemLength);
    // Logs every configuration error of `config`; false when there was one (the test is then
    // not drawn). A zero weight is only warned about.
    static bool Validate(const ABTestConfig& config);

private:
    IDataService* m_Data;
    const std::vector<ABTestConfig>* m_Configs;
    RandomPro m_Random;
};

}  // namespace Kavro
