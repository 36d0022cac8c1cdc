// The online time server: one GET at a time, its answer checked before it is trusted.
#include "services/TimeServerModule.h"

#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/time/Wait.h"

namespace Kavro {

namespace {
// The endpoint answers a number of at most a few dozen bytes; anything longer is not it.
constexpr size_t kMaxBody = 64;
}  // namespace

// The pending request's lambda holds a bare this, so it must not outlive the module.
TimeServerModule::~TimeServerModule() {
    if (m_Request) engine::WebRequest::Cancel(m_Request);
}

// Only the first call starts the loop and its callback is the one kept; later calls just change
// the delay, which the loop reads again on its next pass.
void TimeServerModule::RequestTimeAuto(float delayTime, Callback callback) {
    m_TimeDelayRequest = delayTime;
    if (m_AutoStarted) return;
    m_AutoStarted = true;
    m_Runner->StartRoutine(AutoRefresh(std::move(callback)));
}

engine::Routine TimeServerModule::AutoRefresh(Callback callback) {
    // Waiting a frame lets the caller finish its set-up, such as the URL and check type, before
    // the first request.
    co_await engine::Wait::NextFrame();
    for (;;) {
        const double since = engine::Time::realtimeSinceStartupAsDouble() - m_LastRequestTime;
        if (!m_Requested || since >= m_TimeDelayRequest) {
            RequestTimeNow(callback);
            // While a request is out the loop looks again next frame, as refreshes are skipped.
            co_await engine::Wait::NextFrame();
            continue;
        }
        // Sleeps just the remainder: with a delay of 60 and 45 seconds gone, 15.
        co_await engine::Wait::SecondsRealtime(m_TimeDelayRequest - since);
    }
}

void TimeServerModule::RequestTimeNow(Callback callback) {
    // One request at a time: a call made while one is out is dropped, and its callback is not
    // called.
    if (m_Request) return;
    m_Requested = true;
    // Stamped at the start and not on success, so a failed request also waits out the full delay
    // before the automatic retry.
    m_LastRequestTime = engine::Time::realtimeSinceStartupAsDouble();
    // The old result is dropped at once, so both time getters use the device clock until a new
    // answer is accepted.
    m_IsHaveServerResult = false;
    if (m_TimeCheckType == TimeCheckType::AllOffline) {
        if (callback) callback(true);
        return;
    }
    engine::WebRequestOptions options;
    options.maxBodyBytes = kMaxBody;
    m_Request = engine::WebRequest::Get(
        serverURL_, options, [this, callback = std::move(callback)](const engine::WebResponse& r) {
            // Cleared before the answer is handled, so the caller's callback can start another
            // request.
            m_Request = 0;
            OnAnswer(r, callback);
        });
}

void TimeServerModule::OnAnswer(const engine::WebResponse& response, const Callback& callback) {
    engine::Log::Info("time run:" + std::to_string(response.seconds));
    // Without a usable answer AllOnline reports false, while Mix reports true and goes on with the
    // device clock.
    const bool fallback = m_TimeCheckType != TimeCheckType::AllOnline;
    if (response.result != engine::WebResult::Success) {
        engine::Log::Warning("Error get time server: " + response.error);
        if (callback) callback(fallback);
        return;
    }
    engine::Log::Info("TimeServer: " + response.body);
    const std::optional<int64_t> seconds = ParseUnixSeconds(response.body);
    if (!seconds) {
        engine::Log::Warning("error to long: the time server's answer is not a Unix time from " +
                             std::to_string(kEarliestYear) + " to " + std::to_string(kLatestYear));
        if (callback) callback(fallback);
        return;
    }
    m_Now = engine::DateTime::FromUnixSeconds(*seconds, engine::DateTimeKind::Utc);
    // The offset is widened to 64 bits before it is multiplied up to ticks, as the product can
    // exceed 32 bits. An offset of 420 minutes adds 25200 seconds.
    m_NowToLocal = engine::DateTime(m_Now.Ticks() + int64_t{engine::Clock::LocalOffsetMinutes()} *
                                                        60 * engine::DateTime::TicksPerSecond,
                                    engine::DateTimeKind::Local);
    engine::Log::Info("Time Server now:" + m_Now.ToIsoString());
    engine::Log::Info("Time Server to Local now:" + m_NowToLocal.ToIsoString());
    // Set before the callback, which can then already read the server's time through the getters.
    m_IsHaveServerResult = true;
    if (callback) callback(true);
}

std::optional<int64_t> TimeServerModule::ParseUnixSeconds(std::string_view body) {
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r' || body.back() == ' '))
        body.remove_suffix(1);
    while (!body.empty() && body.front() == ' ') body.remove_prefix(1);
    // Any 18-digit number fits in int64_t, so the loop below cannot overflow. The length is taken
    // after trimming.
    if (body.empty() || body.size() > 18) return std::nullopt;
    int64_t n = 0;
    for (char c : body) {
        // Signs, decimal points and inner spaces are refused along with everything else that is
        // not a digit.
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    const int64_t earliest = engine::DateTime::FromCivil(kEarliestYear, 1, 1).ToUnixSeconds();
    const int64_t latest = engine::DateTime::FromCivil(kLatestYear, 1, 1).ToUnixSeconds();
    // The range is half open: the first second of kEarliestYear passes, the first second of
    // kLatestYear does not.
    if (n < earliest || n >= latest) return std::nullopt;
    return n;
}

engine::DateTime TimeServerModule::GetTimeNowToLocal() {
    return m_IsHaveServerResult ? m_NowToLocal : engine::Clock::Now();
}

engine::DateTime TimeServerModule::GetTimeNow() {
    return m_IsHaveServerResult ? m_Now : engine::Clock::Now();
}

void TimeServerModule::SetServerURL(const std::string& url) {
    serverURL_ = url;
    // A query may carry a token: the log names the address without it.
    engine::Log::Info("Set server url: " + url.substr(0, url.find('?')));
}

}  // namespace Kavro
