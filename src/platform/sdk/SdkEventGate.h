// What the analytics stand-ins share: the check an event passes before it is written (the SDK
// is up, the name is one the service takes, the parameters cleaned), one warning per refused
// event name, the count of lines accepted, and the start-up answer that a Reset makes moot.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/sdk/EventRules.h"
#include "platform/sdk/SdkParameter.h"

namespace engine::sdk {

class SdkEventGate {
public:
    SdkEventGate(std::string service, EventRules rules)
        : m_Service(std::move(service)), m_Rules(std::move(rules)) {}

    // The cleaned parameters when `name` may be written now; none (warned once per name) when
    // the SDK is not `up` (`whyDown` says so) or the name is refused.
    std::optional<SdkParameters> Admit(bool up, const char* whyDown, std::string_view name,
                                       const SdkParameters& params);
    // A burst of one bad event warns once, so that it does not flood the log.
    void WarnOnce(std::string_view name, const std::string& why);
    const EventRules& rules() const { return m_Rules; }

    void CountAccepted() { ++m_Accepted; }
    int64_t accepted() const { return m_Accepted; }

    // Runs `answer` on the main thread `seconds` from now, on the SDK thread's timer, unless a
    // Reset comes first.
    void AnswerLater(double seconds, std::function<void()> answer);
    // Forgets the warnings and the count; answers still on their way are dropped.
    void Reset();

private:
    std::string m_Service;
    EventRules m_Rules;
    std::set<std::string> m_Warned;
    int64_t m_Accepted = 0;
    uint64_t m_Generation = 0;
};

}  // namespace engine::sdk
