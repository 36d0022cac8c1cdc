// Reading the allowlists, tolerantly.
#include "devtools/DeviceAllowlist.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/Log.h"

namespace _KavroModules {

namespace {
// Turns JSON text into lists of device ids and looks ids up in them. Both readers share ParseArray
// and report failure through `error`, with an empty list; they differ in how strictly they treat a
// bad element. LoadFile feeds a file through the packaged-list reader and logs what it reports.
bool Blank(std::string_view s) {
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool ParseArray(std::string_view text, nlohmann::json& out, std::string& error) {
    // The last argument turns exceptions off; broken text then comes back as a discarded value,
    // tested next.
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!out.is_array()) {
        error = "not a JSON array";
        return false;
    }
    return true;
}
}  // namespace

std::vector<std::string> DeviceAllowlist::FromPrebuildData(std::string_view text,
                                                           std::string& error) {
    error.clear();
    nlohmann::json root;
    if (!ParseArray(text, root, error)) return {};
    std::vector<std::string> list;
    for (size_t i = 0; i < root.size(); ++i) {
        // One entry of another type voids the whole list, including ids already collected, so
        // ["a", 5] yields nothing.
        if (!root[i].is_string()) {
            error = "entry " + std::to_string(i) + " is not a string";
            return {};
        }
        const auto& id = root[i].get_ref<const std::string&>();
        if (!Blank(id)) list.push_back(id);
    }
    return list;
}

std::vector<std::string> DeviceAllowlist::FromSheetRows(std::string_view text, std::string& error) {
    error.clear();
    nlohmann::json root;
    if (!ParseArray(text, root, error)) return {};
    std::vector<std::string> list;
    for (const auto& row : root) {
        if (!row.is_array()) {
            error = "a row is not an array";
            return {};
        }
        // The size is tested first because row[3] must exist before it is read. ["x", "", "",
        // "id-1"] yields "id-1".
        if (row.size() < 4 || !row[0].is_string() || !row[3].is_string()) continue;
        if (Blank(row[0].get_ref<const std::string&>())) continue;
        const auto& id = row[3].get_ref<const std::string&>();
        if (!Blank(id)) list.push_back(id);
    }
    return list;
}

bool DeviceAllowlist::Contains(const std::vector<std::string>& list, std::string_view id) {
    // Rejected before the search, so a device that reports no id cannot match.
    if (Blank(id)) return false;
    for (const auto& entry : list)
        if (entry == id) return true;
    return false;
}

std::vector<std::string> DeviceAllowlist::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto list = FromPrebuildData(text.str(), error);
    // An empty array sets no error, so it passes without a warning.
    if (!error.empty()) engine::Log::Warning(path + ": " + error + "; no device is allowed");
    return list;
}

}  // namespace _KavroModules
