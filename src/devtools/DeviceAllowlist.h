// The devices whose testers get the developer menu without a code: the packaged list
// "PrebuildData" (a JSON array of advertising ids) and the rows the spreadsheet relay sends.
// An empty, missing or malformed list grants nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace _KavroModules {

class DeviceAllowlist {
public:
    // The packaged list: a JSON array of strings. Anything else is an error (the reason in
    // `error`) and an empty list; blank entries are dropped.
    static std::vector<std::string> FromPrebuildData(std::string_view text, std::string& error);
    // The relay's answer: a JSON array of rows, each an array of strings; the list is column 3
    // of every row whose column 0 is not blank. Short or odd rows are skipped; an answer that
    // is not an array of arrays is an error.
    static std::vector<std::string> FromSheetRows(std::string_view text, std::string& error);
    // Whether `id` is on the list (exact match); a blank id never is.
    static bool Contains(const std::vector<std::string>& list, std::string_view id);
    // Reads a packaged list file; a missing file is an empty list, a malformed one a warning
    // and an empty list.
    static std::vector<std::string> LoadFile(const std::string& path);
};

}  // namespace _KavroModules
