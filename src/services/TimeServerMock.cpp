// The offline time server.
#include "services/TimeServerMock.h"

#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/time/Wait.h"

namespace Kavro {

void TimeServerMock::RequestTimeAuto(float delayTime, Callback callback) {
    m_TimeDelayRequest = delayTime;
    if (m_AutoStarted) return;
    m_AutoStarted = true;
    m_Runner->StartRoutine(AutoRefresh(std::move(callback)));
}

engine::Routine TimeServerMock::AutoRefresh(Callback callback) {
    co_await engine::Wait::NextFrame();
    for (;;) {
        // "Never asked" is its own flag: the first request may well start at real time 0.
        const double since = engine::Time::realtimeSinceStartupAsDouble() - m_LastRequestTime;
        if (!m_Requested || since >= m_TimeDelayRequest) {
            RequestTimeNow(callback);
            continue;
        }
        // Sleeping until the next refresh is due, rather than looking every frame, lets a
        // window at rest sleep too.
        co_await engine::Wait::SecondsRealtime(m_TimeDelayRequest - since);
    }
}

void TimeServerMock::RequestTimeNow(Callback callback) {
    m_Requested = true;
    m_LastRequestTime = engine::Time::realtimeSinceStartupAsDouble();
    if (callback) callback(true);
}

engine::DateTime TimeServerMock::GetTimeNowToLocal() {
    return engine::Clock::Now();
}

engine::DateTime TimeServerMock::GetTimeNow() {
    return engine::Clock::Now();
}

void TimeServerMock::SetServerURL(const std::string& url) {
    m_ServerURL = url;
    engine::Log::Info("Set server url: " + url);
}

}  // namespace Kavro
