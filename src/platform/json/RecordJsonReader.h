// Reads the JSON text of a saved record without giving up on the whole document because of one
// bad value. A value that cannot be used (a number no double holds, a string that is not UTF-8
// or has a bad escape) is left out of its object or array and reported with its path; only text
// whose structure is broken (cut off, unbalanced, trailing text, nested too deep) fails whole.
// Reading is linear in the text: members are appended as they come, and a name given twice
// keeps its last value, as other JSON readers do.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RecordJsonReader {
public:
    using Json = nlohmann::ordered_json;

    // Records nest a few levels; deeper text is refused rather than read recursively.
    static constexpr int kMaxDepth = 64;

    struct Dropped {
        std::string path;    // member names and array indexes joined by '/': "dictUserVersion/1.2"
        std::string reason;  // "a number out of range", "a string that is not UTF-8", ...
    };
    struct Result {
        Result();
        ~Result();
        Result(Result&&) noexcept;
        Result& operator=(Result&&) noexcept;

        std::unique_ptr<Json> value;  // null when the text is not JSON at all
        std::string error;            // why, with the byte offset, when `value` is null
        std::vector<Dropped> dropped;
    };

    static Result Read(std::string_view text);
};

}  // namespace engine
