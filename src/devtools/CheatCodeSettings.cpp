// Loading the developer menu's settings.
#include "devtools/CheatCodeSettings.h"

#include "platform/app/Log.h"
#include "platform/json/JsonAsset.h"

namespace _KavroModules {

// Starts from the defaults of CheatCodeSettings and lets the JSON asset replace them field by
// field, so the caller gets an object even when the asset supplies nothing.
std::shared_ptr<CheatCodeSettings> CheatCodeSettings::Load(const std::string& assetName) {
    auto settings = std::make_shared<CheatCodeSettings>();
    const engine::JsonAsset json = engine::JsonAsset::Open(assetName);
    // Read as 64 bits so that the range can be checked before narrowing: 4294967296 would
    // otherwise turn into 0 unnoticed. A rejected value leaves codeOffset at its default.
    int64_t offset = 0;
    if (json.Read("codeOffset", offset)) {
        if (offset >= 0 && offset <= int64_t{UINT32_MAX})
            settings->codeOffset = static_cast<uint32_t>(offset);
        else
            engine::Log::Warning(json.path() + ": codeOffset must be from 0 to 4294967295");
    }
    json.Read("allowlistResource", settings->allowlistResource);
    json.Read("relayHost", settings->relayHost);
    json.Read("relayToken", settings->relayToken);
    json.Read("sheetUrl", settings->sheetUrl);
    json.Read("relayTimeoutSeconds", settings->relayTimeoutSeconds);
    json.Read("relayMaxBytes", settings->relayMaxBytes);
    return settings;
}

}  // namespace _KavroModules
