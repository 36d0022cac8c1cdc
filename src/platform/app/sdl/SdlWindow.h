// The desktop window: a resizable window, portrait unless asked otherwise, whose shape the
// logical screen takes (or, when told to keep it, letterboxing the logical screen), HiDPI
// aware, feeding mouse, touch and keys into Input in logical screen coordinates.
#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowEvents {
    bool quit = false;
    bool focusLost = false;    // focus lost or minimised: the game pauses
    bool focusGained = false;  // back: the game resumes
    bool redraw = false;       // uncovered, resized or moved to another display: draw again
    bool any = false;          // something arrived (input or a window change)
};

class SdlWindow {
public:
    // Fails (returns null, with the reason in `error`) when no display can be opened.
    // `width` and `height` are window points; 0 picks half the reference screen.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, std::string& error,
                                           bool software = false, int width = 0, int height = 0);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Pumps the event queue into Input; call once per frame after Input::NewFrame().
    WindowEvents PollEvents();
    // The same, after sleeping until an event arrives or `seconds` have passed.
    WindowEvents WaitEvents(double seconds);
    // The logical screen takes the window's shape at every poll; off, the logical screen
    // keeps its size and shows letterboxed (recordings and replays need a fixed screen).
    bool followShape = true;
    // The window pixels the logical screen occupies (in output pixels).
    Rect Viewport() const;
    // Window pixel (top-left origin) to logical screen point (bottom-left origin).
    static Vector2 ToReference(Vector2 pixel, Rect viewport);

    void Clear(Color c);
    // Fills a rectangle given in logical screen coordinates.
    void FillRect(Rect referenceRect, Color c);
    void Present();

    SDL_Window* window() const { return m_Window; }
    SDL_Renderer* renderer() const { return m_Renderer; }

private:
    SdlWindow() = default;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    bool m_MouseDown = false;
};

}  // namespace engine
