// A fresh folder under the system's temporary folder, removed with its contents at the end of
// its owner's life: the data folder of driver sessions and replays, which must neither read nor
// touch the player's own saved game.
#pragma once

#include <memory>
#include <string>

namespace app {

class TempFolder {
public:
    // Null when the folder cannot be made.
    static std::unique_ptr<TempFolder> Create(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_Path; }

private:
    explicit TempFolder(std::string path) : m_Path(std::move(path)) {}
    std::string m_Path;
};

}  // namespace app
