// Puts parts of a GL window's back buffer on screen without a whole swap, through GLX's copy of
// a sub-buffer, which software GL on X11 offers: a swap there copies the whole window to the X
// server every frame. Unavailable (and unused) with any other renderer or display.
#pragma once

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class SdlSubBufferPresent {
public:
    explicit SdlSubBufferPresent(SDL_Renderer* renderer);
    bool available() const { return m_Copy != nullptr; }
    // Sends what SDL holds back to GL, then copies these rectangles of the output (origin top
    // left) to the window. The back buffer keeps its picture.
    void Present(const SDL_Rect* rects, int count);

private:
    using CopyFn = void (*)(void* display, unsigned long drawable, int x, int y, int w, int h);
    SDL_Renderer* m_Renderer = nullptr;
    CopyFn m_Copy = nullptr;
    void* m_Display = nullptr;
    unsigned long m_Window = 0;
};

}  // namespace engine
