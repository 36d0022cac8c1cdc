// The write-aside-then-rename of a small file.
#include "platform/app/FileReplace.h"

#include <filesystem>
#include <fstream>

namespace engine {

// Renames the finished temporary file over the target only after the stream reports success, so a
// failed write leaves the old file untouched.
bool FileReplace::Write(const std::string& path, const std::string& text, std::string& error) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc | std::ios::binary);
        out << text;
        // Buffered text can fail as late as the flush, so it precedes the check.
        out.flush();
        if (!out) {
            error = "could not write " + temp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "could not replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine
