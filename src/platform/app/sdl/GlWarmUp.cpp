// GlWarmUp: the X and GLX calls through dlsym, so that nothing links OpenGL or X directly.
#include "platform/app/sdl/GlWarmUp.h"

#include <dlfcn.h>
#include <link.h>
#include <sched.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>

namespace engine {

namespace {

// Joined before the window opens, or at exit on a path that opens none.
struct Worker {
    std::thread thread;
    ~Worker() {
        if (thread.joinable()) thread.join();
    }
} s_Worker;

std::set<std::string> LoadedObjects() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

void WarmUp(void* x11) {
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    using DefaultScreen = int (*)(void*);
    using QueryExtensions = const char* (*)(void*, int);
    const auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    const auto close = reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay"));
    const auto screen = reinterpret_cast<DefaultScreen>(dlsym(x11, "XDefaultScreen"));
    if (!open || !close || !screen) return;
    const std::set<std::string> before = LoadedObjects();
    void* gl = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!gl) return;
    const auto query = reinterpret_cast<QueryExtensions>(dlsym(gl, "glXQueryExtensionsString"));
    void* display = query ? open(nullptr) : nullptr;
    if (!display) return;
    query(display, screen(display));
    // Closing the display lets its driver go; a reference of our own to every library loaded
    // since keeps them mapped and relocated for the window.
    for (const std::string& name : LoadedObjects())
        if (!before.count(name)) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    close(display);
}

// Mesa's software GL starts a rasterizer thread for every core and wakes them all for each
// frame, however small the part redrawn: past eight, waking them costs a looping animation's
// frame more than its pixels do, while eight still draw a full 1080x1920 frame far inside a
// 60 Hz frame. A setting of the player's own is kept; hardware drivers never read it. Runs
// before any thread exists, as setenv must.
void LimitSoftwareGlThreads() {
    constexpr int kThreads = 8;
    if (std::getenv("LP_NUM_THREADS")) return;
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0 || CPU_COUNT(&cores) <= kThreads) return;
    setenv("LP_NUM_THREADS", std::to_string(kThreads).c_str(), 0);
}

}  // namespace

void GlWarmUp::Start() {
    if (!s_Worker.thread.joinable()) LimitSoftwareGlThreads();
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    if (s_Worker.thread.joinable() || !display || !*display ||
        (driver && std::strcmp(driver, "x11") != 0))
        return;
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!x11) return;
    // Two threads now talk to the X server, each on its own connection; Xlib needs to know
    // before its first call.
    const auto initThreads = reinterpret_cast<int (*)()>(dlsym(x11, "XInitThreads"));
    if (!initThreads || !initThreads()) return;
    s_Worker.thread = std::thread(WarmUp, x11);
}

void GlWarmUp::Finish() {
    if (s_Worker.thread.joinable()) s_Worker.thread.join();
}

}  // namespace engine
