// What the program knows about itself and how it asks the shell to act: version, product
// name, platform, data folder, quitting, opening a URL, the target frame rate.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, LinuxEditor };

class Application {
public:
    static const std::string& version() { return s_Version; }
    static const std::string& productName() { return s_ProductName; }
    static const std::string& identifier() { return s_Identifier; }
    static RuntimePlatform platform() { return s_Platform; }
    static bool isEditor() { return false; }
    static bool isMobilePlatform() {
        return s_Platform == RuntimePlatform::Android ||
               s_Platform == RuntimePlatform::IPhonePlayer;
    }
    // The product's folder for saved data: `--data-dir`, else $XDG_DATA_HOME/<product>, else
    // ~/.local/share/<product>. Created on first use.
    static const std::string& persistentDataPath();
    static void set_persistentDataPath(std::string path);
    static std::string streamingAssetsPath();

    static int targetFrameRate() { return s_TargetFrameRate; }
    static void set_targetFrameRate(int fps) { s_TargetFrameRate = fps; }

    // Asks the frame loop to stop after this frame; it then runs the quit step.
    static void Quit();
    static bool quitRequested() { return s_QuitRequested; }
    static void ClearQuit() { s_QuitRequested = false; }

    // Opens a URL with the desktop's handler (xdg-open); only http(s) and mailto links.
    static bool OpenURL(const std::string& url);
    // Tests replace the launcher to see what would be opened.
    static void set_urlOpener(std::function<bool(const std::string&)> opener) {
        s_UrlOpener = std::move(opener);
    }

    static void set_version(std::string v) { s_Version = std::move(v); }
    static void set_platform(RuntimePlatform p) { s_Platform = p; }

private:
    static inline std::string s_Version = DOMINO_VERSION;
    static inline std::string s_ProductName = "Domino Puzzle";
    static inline std::string s_Identifier = "com.dominopuzzle.game";
    static inline RuntimePlatform s_Platform = RuntimePlatform::LinuxPlayer;
    static inline std::string s_DataPath;
    static inline int s_TargetFrameRate = -1;
    static inline bool s_QuitRequested = false;
    static inline std::function<bool(const std::string&)> s_UrlOpener;
};

}  // namespace engine
