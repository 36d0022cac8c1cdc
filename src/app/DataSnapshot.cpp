// Capturing and restoring the data folder's files.
#include "app/DataSnapshot.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {

namespace fs = std::filesystem;

bool DataSnapshot::IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    std::stringstream parts(path);
    std::string part;
    // Splits on "/" and rejects the parts that could climb out or be ambiguous: "a/../b" fails on
    // "..", "a//b" on the empty part.
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    // getline yields no empty part after a final slash, so "a/b/" passes the loop and has to be
    // caught here.
    return path.back() != '/';
}

DataSnapshot DataSnapshot::Capture(const std::string& folder, size_t maxBytes,
                                   std::string& warning) {
    DataSnapshot snap;
    std::error_code ec;
    size_t total = 0;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // The size is added before the file is read, so the file that breaks the limit is never
        // loaded.
        total += static_cast<size_t>(it->file_size(ec));
        if (total > maxBytes) {
            warning = "the data folder " + folder + " holds more than " + std::to_string(maxBytes) +
                      " bytes: it is not kept in the recording, and its replay starts without it";
            return {};
        }
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // generic_string() writes "/" on every platform, the separator that IsSafeRelativePath
        // splits on.
        snap.files[fs::relative(it->path(), folder, ec).generic_string()] = bytes.str();
    }
    // A missing folder is no error: it gives an empty snapshot without a warning.
    if (ec && ec != std::errc::no_such_file_or_directory)
        warning = "cannot read the data folder " + folder + ": " + ec.message();
    return snap;
}

bool DataSnapshot::Restore(const std::string& folder, std::string& error) const {
    // All paths are checked before the first write, so a refused path leaves the folder untouched.
    // A write that fails later does leave the earlier files in place.
    for (const auto& [relative, bytes] : files) {
        if (!IsSafeRelativePath(relative)) {
            error = "refusing to write \"" + relative + "\" outside the data folder";
            return false;
        }
    }
    // Files already in the folder but not in the snapshot are not removed.
    for (const auto& [relative, bytes] : files) {
        const fs::path target = fs::path(folder) / relative;
        std::error_code ec;
        // The error code is not looked at here: if the folder could not be made, the stream fails
        // to open and the check after the write reports it.
        fs::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + target.string();
            return false;
        }
    }
    return true;
}

}  // namespace app
