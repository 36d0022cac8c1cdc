// The time server used until the online one is bound: it asks no server, so every refresh
// succeeds at once and "now" is the device clock, whatever the check type says. The automatic
// refresh runs as a routine on the behaviour that owns it.
#pragma once

#include <string>

#include "platform/time/Routine.h"
#include "services/ITimeServer.h"

namespace engine {
class Behaviour;
}

namespace Kavro {

class TimeServerMock : public ITimeServer {
public:
    explicit TimeServerMock(engine::Behaviour& runner) : m_Runner(&runner) {}

    void SetCheckType(TimeCheckType checkType) override { m_CheckType = checkType; }
    void RequestTimeAuto(float delayTime, Callback callback) override;
    void RequestTimeNow(Callback callback) override;
    bool IsHaveTimeNow() override { return false; }
    engine::DateTime GetTimeNowToLocal() override;
    engine::DateTime GetTimeNow() override;
    void SetServerURL(const std::string& url) override;

    TimeCheckType checkType() const { return m_CheckType; }
    const std::string& serverURL() const { return m_ServerURL; }

private:
    engine::Routine AutoRefresh(Callback callback);

    engine::Behaviour* m_Runner;
    TimeCheckType m_CheckType = TimeCheckType::AllOffline;
    std::string m_ServerURL;
    float m_TimeDelayRequest = 60.0f;
    bool m_Requested = false;
    double m_LastRequestTime = 0.0;
    bool m_AutoStarted = false;
};

}  // namespace Kavro
