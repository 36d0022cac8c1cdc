// The files of the data folder at the start of a recorded run, so that its replay starts from
// the same saved game. Files are kept by their path relative to the folder.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace app {

class DataSnapshot {
public:
    // Reads every regular file below `folder`. A folder larger than `maxBytes` is not kept:
    // `warning` says so and the snapshot stays empty (the replay then starts fresh).
    static DataSnapshot Capture(const std::string& folder, size_t maxBytes, std::string& warning);
    // Writes the files below `folder`. Refuses paths that would leave the folder.
    bool Restore(const std::string& folder, std::string& error) const;

    // Relative path to the file's bytes.
    std::map<std::string, std::string> files;

    // A relative path that stays inside its folder: no root, no "..", no empty parts.
    static bool IsSafeRelativePath(const std::string& path);
};

}  // namespace app
