// Parsing and printing for the JSON service.
#include "data/JsonDotNetModule.h"

#include <nlohmann/json.hpp>

#include "platform/app/Log.h"
#include "platform/json/RecordJsonReader.h"

namespace Kavro {

// Converts between JSON text and records without knowing the record types: the base class
// templates pass a function pointer and an untyped object pointer. Writing fills a tree and prints
// it on one line. Reading parses the text, lets the record's own function fill the object, and
// sorts the result into read, empty, null or unreadable.
std::unique_ptr<IJsonService::Json> JsonDotNetModule::ToJObject(std::string_view json) {
    // The last argument turns exceptions off, so bad text gives a discarded value instead of a
    // throw.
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

IJsonService::ReadOutcome JsonDotNetModule::ReadText(std::string_view json, Reader read,
                                                     void* obj) {
    using Kind = ReadOutcome::Kind;
    if (json.empty()) return {Kind::Empty, {}};
    const auto parsed = engine::RecordJsonReader::Read(json);
    if (!parsed.value) return {Kind::Unreadable, "is not JSON (" + parsed.error + ")"};
    const Json& j = *parsed.value;
    if (j.is_null()) return {Kind::Null, {}};
    for (const auto& dropped : parsed.dropped)
        engine::Log::Warning("saved record: member \"" + dropped.path + "\" holds " +
                             dropped.reason + "; its default is kept");
    // An exception from the record's function becomes Unreadable; the object may be half filled by
    // then, and FromJson discards it.
    try {
        if (read(j, obj)) return {Kind::Read, {}};
    } catch (const std::exception& e) {
        return {Kind::Unreadable, std::string("could not be read (") + e.what() + ")"};
    }
    return {Kind::Unreadable, "is not a JSON object"};
}

}  // namespace Kavro
