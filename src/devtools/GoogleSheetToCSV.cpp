// The relay's request and the reading of its answer.
#include "devtools/GoogleSheetToCSV.h"

#include <nlohmann/json.hpp>

#include "devtools/CheatCodeSettings.h"
#include "devtools/DeviceAllowlist.h"
#include "platform/app/Log.h"

namespace _KavroModules {

// Posts the relay's token and sheet address as JSON and turns the answer into a list of ids for
// the caller's callback. m_Request holds the id of the one request in flight, 0 when there is
// none; a new request or OnDestroy cancels it.
std::string GoogleSheetToCSV::Body(const CheatCodeSettings& settings) {
    // The ordered type keeps the keys as written here; the plain one would sort them.
    nlohmann::ordered_json body = {
        {"token", settings.relayToken}, {"sheetUrl", settings.sheetUrl}, {"format", "jsonarray"}};
    return body.dump();
}

void GoogleSheetToCSV::RequestIdfaList(const CheatCodeSettings& settings, Done done) {
    if (m_Request) engine::WebRequest::Cancel(m_Request);
    m_Request = 0;
    if (!settings.RelayConfigured()) {
        // This path calls back before RequestIdfaList returns.
        done(false, {});
        return;
    }
    engine::WebRequestOptions options;
    options.headers = {{"Content-Type", "application/json"}};
    options.timeoutSeconds = settings.relayTimeoutSeconds;
    // The floor is applied while the number is still signed: -1 becomes 1024, where a direct cast
    // would give a huge limit.
    options.maxBodyBytes = static_cast<size_t>(std::max(settings.relayMaxBytes, 1024));
    m_Request = engine::WebRequest::Post(
        settings.relayHost + kPath, Body(settings), options,
        [this, done = std::move(done)](const engine::WebResponse& r) {
            // Cleared before `done` runs, so the callback sees busy() false and may start a new
            // request whose id is not overwritten.
            m_Request = 0;
            if (r.result != engine::WebResult::Success) {
                // The error names the outcome and the status, never the request's body.
                engine::Log::Warning(std::string("GetIDFAListCoroutine Fail to get csv: ") +
                                     (r.error.empty() ? engine::ToString(r.result) : r.error));
                done(false, {});
                return;
            }
            std::string error;
            const auto ids = DeviceAllowlist::FromSheetRows(r.body, error);
            if (!error.empty()) {
                engine::Log::Warning("GetIDFAListCoroutine Fail to get csv: the answer is " +
                                     error);
                done(false, {});
                return;
            }
            done(true, ids);
        });
}

void GoogleSheetToCSV::OnDestroy() {
    // The callback holds `this`, so it must not outlive the object.
    if (m_Request) engine::WebRequest::Cancel(m_Request);
    m_Request = 0;
}

}  // namespace _KavroModules
