// Collects log messages for the lifetime of the object, without printing them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        engine::Log::set_printing(false);
        m_Id = engine::Log::AddHook([this](const engine::LogMessage& m) { messages.push_back(m); });
    }
    ~LogCapture() {
        engine::Log::RemoveHook(m_Id);
        engine::Log::set_printing(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& text, engine::LogType type) const {
        return std::any_of(messages.begin(), messages.end(), [&](const engine::LogMessage& m) {
            return m.type == type && m.condition == text;
        });
    }
    // Whether any message of any level holds `part`.
    bool Mentions(const std::string& part) const {
        return std::any_of(messages.begin(), messages.end(), [&](const engine::LogMessage& m) {
            return m.condition.find(part) != std::string::npos;
        });
    }
    int Count(engine::LogType type) const {
        return static_cast<int>(
            std::count_if(messages.begin(), messages.end(),
                          [&](const engine::LogMessage& m) { return m.type == type; }));
    }

    // Whether `m` comes from the services, the ad service or their SDK stand-ins (their
    // start-up reports versions, app ids, banner sizes and milestone tables as warnings), for
    // tests about other warnings.
    static bool FromServices(const engine::LogMessage& m) {
        return m.stackTrace.find("services/") != std::string::npos ||
               m.stackTrace.find("platform/sdk/") != std::string::npos ||
               m.stackTrace.find("src/ads/") != std::string::npos;
    }

    std::vector<engine::LogMessage> messages;

private:
    int m_Id = 0;
};

}  // namespace testing_support
