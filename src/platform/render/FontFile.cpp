// Looking for the font file.
#include "platform/render/FontFile.h"

#include <filesystem>
#include <system_error>

namespace engine {

// Tries the usual DejaVu directory first, then searches the whole font tree for the same file
// name, and returns an empty string when neither has it.
std::string FontFile::Find(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const std::filesystem::path usual =
        std::filesystem::path("/usr/share/fonts/truetype/dejavu") / name;
    std::error_code ec;
    if (std::filesystem::exists(usual, ec)) return usual.string();
    // Errors go into ec instead of being thrown, and the first one ends the search.
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() == name) return it->path().string();
    }
    return {};
}

}  // namespace engine
