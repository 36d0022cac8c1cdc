// The A/B group store: draws a player's group per test once and answers it back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Kavro {

struct ABTestConfig;

class IAnalyticABTestService {
public:
    virtual ~IAnalyticABTestService() = default;
    // Draws and stores the group of `config` when the test takes this player; `actionLog`
    // then learns the drawn group's name.
    virtual void SetUpTest(const ABTestConfig& config, bool isNewInstall,
                           const std::function<void(const std::string&)>& actionLog) = 0;
    virtual bool IsActive(const std::string& keyNameAB) = 0;
    virtual bool HasValue(const std::string& keyNameAB) = 0;
    virtual int32_t GetValue(const std::string& keyNameAB, int32_t defaultValue) = 0;
    virtual void SetValue(const std::string& keyNameAB, int32_t value) = 0;
    virtual const ABTestConfig* GetConfig(const std::string& keyNameAB) = 0;
};

}  // namespace Kavro
