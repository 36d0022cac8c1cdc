// Parsing and printing for the JSON service.
#include "data/JsonDotNetModule.h"

#include <nlohmann/json.hpp>

#include "platform/app/Log.h"

namespace Kavro {

std::unique_ptr<IJsonService::Json> JsonDotNetModule::ToJObject(std::string_view json) {
    Json j = Json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded()) return nullptr;
    return std::make_unique<Json>(std::move(j));
}

std::string JsonDotNetModule::WriteText(Writer write, const void* obj) {
    Json j;
    write(j, obj);
    // Text that is not valid UTF-8 (a name typed on a broken keyboard) must not stop a save.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool JsonDotNetModule::ReadText(std::string_view json, Reader read, void* obj) {
    if (json.empty()) return false;
    const Json j = Json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded()) {
        engine::Log::Warning("saved record is not JSON; using the defaults");
        return false;
    }
    if (j.is_null()) return false;
    try {
        if (read(j, obj)) return true;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("saved record could not be read (") + e.what() +
                             "); using the defaults");
        return false;
    }
    engine::Log::Warning("saved record is not a JSON object; using the defaults");
    return false;
}

}  // namespace Kavro
