// Writes a whole small file so that a process killed at any moment leaves either the old file
// or the new one: the text goes to "<path>.tmp", which then replaces the file.
#pragma once

#include <string>

namespace engine {

class FileReplace {
public:
    // False, with the reason in `error`, when the text could not be written or moved in place.
    static bool Write(const std::string& path, const std::string& text, std::string& error);
};

}  // namespace engine
