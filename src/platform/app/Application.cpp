// The data folder, quitting and URL opening.
#include "platform/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app/Log.h"

// Finds and caches the data folder, records a quit request as a flag for others to poll, and
// passes permitted links to a replaceable opener or to a spawned desktop process.
extern char** environ;

namespace engine {

const std::string& Application::persistentDataPath() {
    // A path set beforehand wins; the environment is consulted only while none is stored.
    if (s_DataPath.empty()) {
        std::string base;
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            base = xdg;
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            base = std::string(home) + "/.local/share";
        } else {
            base = std::filesystem::temp_directory_path().string();
        }
        // A base of "/data" becomes "/data/" plus the product name. The setter also creates the
        // folder and fills the cache returned below.
        set_persistentDataPath(base + "/" + s_ProductName);
    }
    return s_DataPath;
}

void Application::set_persistentDataPath(std::string path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // A failure is logged but the path is still stored, so callers cannot take it as proof that
    // the folder exists.
    if (ec) Log::Error("cannot create the data folder " + path + ": " + ec.message());
    s_DataPath = std::move(path);
}

std::string Application::streamingAssetsPath() {
    return DOMINO_ASSETS_DIR;
}

void Application::Quit() {
    s_QuitRequested = true;
}

bool Application::OpenURL(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, making this a
    // case-sensitive prefix test.
    const bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 ||
                         url.rfind("mailto:", 0) == 0;
    if (!allowed) {
        Log::Warning("refusing to open a link that is not http(s) or mailto");
        return false;
    }
    // Comes after the scheme check, so a replacement opener sees only permitted links.
    if (s_UrlOpener) return s_UrlOpener(url);
    // No shell: the URL reaches xdg-open as one argument and cannot run anything.
    pid_t pid = 0;
    char prog[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog, arg.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("xdg-open is not available to open a link");
        return false;
    }
    return true;
}

}  // namespace engine
