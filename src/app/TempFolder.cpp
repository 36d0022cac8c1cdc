// Making and removing temporary folders.
#include "app/TempFolder.h"

#include <stdlib.h>

#include <filesystem>

namespace app {

// Makes a uniquely named folder and deletes it recursively when its owner is destroyed.
std::unique_ptr<TempFolder> TempFolder::Create(const std::string& prefix) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / (prefix + "XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (ec || !mkdtemp(pattern.data())) return nullptr;
    return std::unique_ptr<TempFolder>(new TempFolder(pattern));
}

TempFolder::~TempFolder() {
    if (m_Path.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

}  // namespace app
