// The spreadsheet relay: a JSON POST to a cloud function that reads a sheet and answers its
// rows, from which the developer menu takes the advertising ids of testers' devices. It never
// blocks a frame (the web client answers from its per-frame poll) and logs no token.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/IModule.h"
#include "platform/core/Behaviour.h"
#include "platform/web/WebRequest.h"

namespace _KavroModules {

struct CheatCodeSettings;

class GoogleSheetToCSV : public engine::Behaviour, public Kavro::IModule {
public:
    static constexpr const char* kPath = "/google-sheets-middleman-2";

    Kind ModuleKind() const override { return Kind::GoogleSheetToCSV; }

    // The request's body: {"token","sheetUrl","format":"jsonarray"}.
    static std::string Body(const CheatCodeSettings& settings);

    // Fetches the allowlist; `done(ok, ids)` runs once, from a later frame. Without a
    // configured relay it fails (ok false) without touching the network. A request already
    // running is cancelled first.
    using Done = std::function<void(bool ok, const std::vector<std::string>& ids)>;
    void RequestIdfaList(const CheatCodeSettings& settings, Done done);
    bool busy() const { return m_Request != 0; }

    void OnDestroy() override;

private:
    engine::WebRequest::Id m_Request = 0;
};

}  // namespace _KavroModules
