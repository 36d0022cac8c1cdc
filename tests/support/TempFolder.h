// A fresh folder for one test, unique to this process: tests run in parallel processes (and
// several checkouts may run at once), so a shared name under /tmp would collide.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace testing_support {

class TempFolder {
public:
    explicit TempFolder(const std::string& label = "test") {
        static std::atomic<int> counter{0};
        m_Path = std::filesystem::temp_directory_path() /
                 ("domino-" + label + "-" + std::to_string(::getpid()) + "-" +
                  std::to_string(counter++));
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
        std::filesystem::create_directories(m_Path, ec);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return m_Path.string(); }
    std::string str() const { return m_Path.string(); }
    std::string File(const std::string& name) const { return (m_Path / name).string(); }
    std::string operator/(const std::string& name) const { return File(name); }

private:
    std::filesystem::path m_Path;
};

}  // namespace testing_support
