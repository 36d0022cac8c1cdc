// Validating, drawing and reading back A/B groups.
#include "services/AnalyticABTestModule.h"

#include <set>

#include "data/IDataService.h"
#include "platform/app/Log.h"

namespace Kavro {

// The store is kept by pointer, like the configurations, so it too must outlive the module. The
// generator is owned by the module and advances with its draws.
AnalyticABTestModule::AnalyticABTestModule(IDataService& data,
                                           const std::vector<ABTestConfig>& configs,
                                           RandomPro random)
    : m_Data(&data), m_Configs(&configs), m_Random(std::move(random)) {}

// Runs through all the checks instead of stopping at the first failure, so one start logs
// everything wrong with a test.
bool AnalyticABTestModule::Validate(const ABTestConfig& config) {
    bool ok = true;
    auto error = [&ok](const std::string& text) {
        engine::Log::Error("AB " + text);
        ok = false;
    };
    if (config.KeyName.empty()) error("Key name is empty");
    if (config.Date() < 0) error("test name is not AB_ followed by a date: " + config.KeyName);
    std::set<std::string> seen;
    for (const std::string& group : config.ListEventsAB) {
        if (group.empty()) {
            error("event name is empty:" + config.KeyName);
            continue;
        }
        if (!seen.insert(group).second) error("Duplicate event name:" + config.KeyName);
        // The group's version is read from its name, so a name of another form would apply
        // and report a version nobody chose.
        if (!config.IsGroupNameValid(group))
            error("event name is not " + config.KeyName + "_v<number>: " + group);
    }
    if (config.ListRandomRatio.size() != config.ListEventsAB.size())
        error("Event array and ratio array are not same size:" + config.KeyName);
    // Summed in 64 bits so that large weights cannot overflow. Negative weights are left out, so
    // they cannot cancel positive ones and hide behind the sum check.
    int64_t sum = 0;
    for (size_t i = 0; i < config.ListRandomRatio.size(); ++i) {
        const int32_t w = config.ListRandomRatio[i];
        if (w > 0) sum += w;
        // The two lists may differ in length at this point, as that error does not end the check,
        // so the index is tested before the group name is read.
        if (w == 0 && i < config.ListEventsAB.size())
            engine::Log::Warning("AB ratio = 0: " + config.KeyName + "," + config.ListEventsAB[i] +
                                 " (warning)");
        if (w < 0) error("ratio < 0:" + config.KeyName);
    }
    // An empty ratio list also ends here with a sum of 0 and is therefore an error.
    if (sum == 0) error("Sum ratio = 0:" + config.KeyName);
    return ok;
}

// With weights {50, 0, 50} the total is 100: r = 30 gives index 0 because 50 reaches it, while r =
// 75 passes 50, skips the zero weight and stops at 100, giving index 2.
int32_t AnalyticABTestModule::GetRandomIndexByRatioList(const std::vector<int32_t>& ratio,
                                                        int32_t itemLength) {
    if (!ratio.empty()) {
        int64_t total = 0;
        for (int32_t w : ratio) total += w;
        if (total > 0) {
            const double r = m_Random.Range(0.0f, static_cast<float>(total));
            int64_t running = 0;
            for (size_t i = 0; i < ratio.size(); ++i) {
                // Without this skip, r = 0 would pick a leading group of weight 0, since a running
                // sum of 0 already reaches it.
                if (ratio[i] <= 0) continue;
                running += ratio[i];
                if (static_cast<double>(running) >= r) return static_cast<int32_t>(i);
            }
        }
    }
    // An empty list or a total of zero or less falls through to here. With no items the result is
    // 0, which is then not a valid index.
    return itemLength > 0 ? m_Random.Range(0, itemLength) : 0;
}

void AnalyticABTestModule::SetUpTest(const ABTestConfig& config, bool isNewInstall,
                                     const std::function<void(const std::string&)>& actionLog) {
    if (!Validate(config)) return;
    if (!config.IsActive || config.ListEventsAB.empty()) return;
    if (config.IsOnlyNewInstall && !isNewInstall) return;
    // A stored group is final here: later starts leave it alone, even if the weights or the forced
    // value have changed since. This is what keeps a player in one group.
    if (m_Data->HasKey(config.KeyName)) return;
    const int32_t count = static_cast<int32_t>(config.ListEventsAB.size());
    // Drawn before the forced value is looked at, so a forced test still advances the generator
    // and later draws do not depend on forcing.
    int32_t index = GetRandomIndexByRatioList(config.ListRandomRatio, count);
    if (config.IsForceValue) {
        index = config.ForceValue;
        if (index < 0 || index >= count) {
            engine::Log::Error("AB ForceValue " + std::to_string(index) + " is not a group of " +
                               config.KeyName + "; group 0 is used");
            index = 0;
        }
    } else {
        index %= count;
    }
    m_Data->SetInt(config.KeyName, index);
    m_Data->SetInt(VERSION_PREFIX + config.KeyName, 1);
    if (actionLog) actionLog(config.ListEventsAB[static_cast<size_t>(index)]);
    engine::Log::Info("AB Test: " + config.KeyName);
    engine::Log::Info("AB Value: " + std::to_string(index));
}

bool AnalyticABTestModule::IsActive(const std::string& keyNameAB) {
    const ABTestConfig* c = GetConfig(keyNameAB);
    return c && c->IsActive;
}

bool AnalyticABTestModule::HasValue(const std::string& keyNameAB) {
    return m_Data->HasKey(keyNameAB);
}

// `defaultValue` counts only for a test without a configuration, whose stored number is returned
// unchecked. A configured test falls back to its own DefaultValue and has its result brought into
// the range of its groups.
int32_t AnalyticABTestModule::GetValue(const std::string& keyNameAB, int32_t defaultValue) {
    const ABTestConfig* c = GetConfig(keyNameAB);
    if (!c) return m_Data->GetInt(keyNameAB, defaultValue);
    const int32_t count = static_cast<int32_t>(c->ListEventsAB.size());
    // The remainder of a negative number is negative in C++, hence the second step: with 3 groups,
    // 5 gives 2, and -1 gives -1, then 2. With no groups the value passes unchanged.
    auto inRange = [count](int32_t v) { return count > 0 ? ((v % count) + count) % count : v; };
    // Comes before the stored group, so forcing also takes effect on installs that have already
    // drawn, without overwriting what they drew.
    if (c->IsForceValue) return inRange(c->ForceValue);
    const int32_t stored = m_Data->GetInt(keyNameAB, c->DefaultValue);
    // A negative index names no group; reading it as one would index outside the list.
    if (stored < 0) {
        engine::Log::Warning("AB stored group " + std::to_string(stored) + " of " + keyNameAB +
                             " is not a group; the default group is used");
        return c->DefaultValue < 0 ? 0 : inRange(c->DefaultValue);
    }
    return inRange(stored);
}

// Stores the number as given, without a range check; GetValue deals with values outside the groups
// when it reads them back.
void AnalyticABTestModule::SetValue(const std::string& keyNameAB, int32_t value) {
    m_Data->SetInt(keyNameAB, value);
}

// The pointer leads into the caller's configuration list and holds only as long as that list is
// not resized. Null means the name is not configured.
const ABTestConfig* AnalyticABTestModule::GetConfig(const std::string& keyNameAB) {
    // A later test of the same name replaces an earlier one.
    for (auto it = m_Configs->rbegin(); it != m_Configs->rend(); ++it)
        if (it->KeyName == keyNameAB) return &*it;
    return nullptr;
}

}  // namespace Kavro
