// SdlSubBufferPresent: GLX_MESA_copy_sub_buffer found through SDL, on X11 and SDL's GL renderer.
#include "platform/render/sdl/SdlSubBufferPresent.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

namespace engine {

SdlSubBufferPresent::SdlSubBufferPresent(SDL_Renderer* renderer) : m_Renderer(renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strcmp(info.name, "opengl") != 0)
        return;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11 ||
        !SDL_GL_GetCurrentContext())
        return;
#if defined(SDL_VIDEO_DRIVER_X11)
    // GLX hands out an entry point for any name: the extension must be listed as well.
    using QueryFn = const char* (*)(Display*, int);
    auto query = reinterpret_cast<QueryFn>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const char* extensions =
        query ? query(wm.info.x11.display, DefaultScreen(wm.info.x11.display)) : nullptr;
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return;
    m_Copy = reinterpret_cast<CopyFn>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    m_Display = wm.info.x11.display;
    m_Window = wm.info.x11.window;
#endif
}

void SdlSubBufferPresent::Present(const SDL_Rect* rects, int count) {
    if (!m_Copy) return;
    SDL_RenderFlush(m_Renderer);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    // GL counts rows from the bottom.
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        m_Copy(m_Display, m_Window, r.x, h - r.y - r.h, r.w, r.h);
    }
}

}  // namespace engine
