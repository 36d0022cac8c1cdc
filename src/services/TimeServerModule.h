// "Now" from the game's time endpoint, trusted as far as the check type says: never asked
// (AllOffline), required (AllOnline), or asked with the device clock as the fallback (Mix).
// The request goes through the program's web client, so a frame never waits on it; the
// automatic refresh sleeps between requests as a routine on the behaviour that runs it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"
#include "platform/time/Routine.h"
#include "platform/web/WebRequest.h"
#include "services/ITimeServer.h"

namespace engine {
class Behaviour;
}

namespace Kavro {

class TimeServerModule : public ITimeServer {
public:
    // Answers outside these years are refused: a clock of 1970 or of the far future from the
    // server would move the day counters to nonsense.
    static constexpr int kEarliestYear = 2020;
    static constexpr int kLatestYear = 2200;

    explicit TimeServerModule(engine::Behaviour& runner) : m_Runner(&runner) {}
    ~TimeServerModule() override;

    void SetCheckType(TimeCheckType checkType) override { m_TimeCheckType = checkType; }
    void RequestTimeAuto(float delayTime, Callback callback) override;
    void RequestTimeNow(Callback callback) override;
    bool IsHaveTimeNow() override { return m_IsHaveServerResult; }
    engine::DateTime GetTimeNowToLocal() override;
    engine::DateTime GetTimeNow() override;
    void SetServerURL(const std::string& url) override;

    TimeCheckType checkType() const { return m_TimeCheckType; }
    const std::string& serverURL() const { return serverURL_; }
    bool IsRequesting() const { return m_Request != 0; }

    // The body's Unix seconds when it is a whole number in the years above, else none.
    static std::optional<int64_t> ParseUnixSeconds(std::string_view body);

private:
    engine::Routine AutoRefresh(Callback callback);
    void OnAnswer(const engine::WebResponse& response, const Callback& callback);

    engine::Behaviour* m_Runner;
    std::string serverURL_;
    bool m_IsHaveServerResult = false;
    engine::DateTime m_NowToLocal;
    engine::DateTime m_Now;
    engine::WebRequest::Id m_Request = 0;
    bool m_Requested = false;
    double m_LastRequestTime = 0.0;
    float m_TimeDelayRequest = 60.0f;
    bool m_AutoStarted = false;
    TimeCheckType m_TimeCheckType = TimeCheckType::AllOffline;
};

}  // namespace Kavro
