// SDL window, letterboxing and the translation of SDL events into engine input.
#include "platform/app/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/app/sdl/GlWarmUp.h"
#include "platform/devui/ImGuiLayer.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace engine {

namespace {

KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F3:
            return KeyCode::F3;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCode::LeftShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return KeyCode::LeftControl;
        case SDLK_SLASH:
        case SDLK_QUESTION:
            return KeyCode::Slash;
        default:
            return KeyCode::None;
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, std::string& error,
                                           bool software, int width, int height) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!driver || !*driver) && (!display || !*display) && (!wayland || !*wayland)) {
        error = "no display found (DISPLAY and WAYLAND_DISPLAY are unset); run with --headless";
        return nullptr;
    }
    // The program handles the termination signals itself, from before the window opens until
    // it has saved, so SDL neither takes them nor hands them back when its window closes.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The software renderer draws into the window's plain surface: no GL library is loaded.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // The OpenGL libraries may still be loading on their worker; the window's own OpenGL
    // set-up below runs alone.
    GlWarmUp::Finish();
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // Portrait, half the reference size unless asked otherwise, resizable.
    if (width <= 0 || height <= 0) {
        width = Screen::kReferenceWidth / 2;
        height = Screen::kReferenceHeight / 2;
    }
    // The accelerated renderer draws with OpenGL: a window made for it from the start is not
    // destroyed and made again (and mapped twice) when the renderer comes.
    const Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                               (software ? 0u : static_cast<Uint32>(SDL_WINDOW_OPENGL));
    w->m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, windowFlags);
    if (!w->m_Window && !software)
        w->m_Window =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->m_Window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // No vsync: the frame loop keeps its own 60 Hz schedule, and a present that also waits
    // for the display turns every frame a little over 16.7 ms into one of 33 ms.
    const Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    w->m_Renderer = SDL_CreateRenderer(w->m_Window, -1, flags);
    if (!w->m_Renderer) w->m_Renderer = SDL_CreateRenderer(w->m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->m_Renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(w->m_Renderer, SDL_BLENDMODE_BLEND);
    // What the developer overlay copies (a log line) goes to the desktop's clipboard.
    devui::ImGuiLayer::set_clipboardSink(
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    return w;
}

SdlWindow::~SdlWindow() {
    devui::ImGuiLayer::set_clipboardSink(nullptr);
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Rect SdlWindow::Viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return Screen::Letterbox(float(w), float(h));
}

Vector2 SdlWindow::ToReference(Vector2 pixel, Rect vp) {
    if (vp.width <= 0 || vp.height <= 0) return {};
    const float x = (pixel.x - vp.x) / vp.width * float(Screen::width());
    const float yTop = (pixel.y - vp.y) / vp.height * float(Screen::height());
    return {x, float(Screen::height()) - yTop};
}

WindowEvents SdlWindow::WaitEvents(double seconds) {
    // SDL_WaitEventTimeout takes whole milliseconds; round up so that a due timer has passed
    // when we wake.
    const double ms = std::ceil(std::min(seconds, 3600.0) * 1000.0);
    if (ms >= 1.0) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    return PollEvents();
}

WindowEvents SdlWindow::PollEvents() {
    WindowEvents out;
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(m_Window, &ww, &wh);
    SDL_GetRendererOutputSize(m_Renderer, &ow, &oh);
    if (followShape) Screen::FitTo(ow, oh);
    const Rect vp = Viewport();
    // Mouse events come in window points; HiDPI output has more pixels than points.
    const float sx = ow / float(std::max(ww, 1)), sy = oh / float(std::max(wh, 1));
    auto mousePoint = [&](int x, int y) { return ToReference({x * sx, y * sy}, vp); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        out.any = true;
        switch (e.type) {
            case SDL_QUIT:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    out.focusLost = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    out.focusGained = true;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    out.redraw = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                out.redraw = true;
                break;
            case SDL_MOUSEMOTION:
                Input::FeedPointerMove(mousePoint(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = e.button.button == SDL_BUTTON_LEFT
                                       ? 0
                                       : (e.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
                Input::FeedPointerButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                         mousePoint(e.button.x, e.button.y));
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::FeedScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are normalised to the window.
                const Vector2 p = ToReference({e.tfinger.x * ow, e.tfinger.y * oh}, vp);
                const int id = static_cast<int>(e.tfinger.fingerId);
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                Input::FeedTouch(id, phase, p);
                // A first finger also drives the pointer, so mouse-style code sees taps.
                if (Input::touchCount() <= 1) {
                    if (phase == TouchPhase::Moved)
                        Input::FeedPointerMove(p);
                    else
                        Input::FeedPointerButton(0, phase == TouchPhase::Began, p);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat) Input::FeedKey(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::FeedText(e.text.text);
                break;
            default:
                break;
        }
    }
    return out;
}

void SdlWindow::Clear(Color c) {
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);
    const Rect vp = Viewport();
    SDL_FRect r{vp.x, vp.y, vp.width, vp.height};
    SDL_SetRenderDrawColor(m_Renderer, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255),
                           Uint8(c.a * 255));
    SDL_RenderFillRectF(m_Renderer, &r);
}

void SdlWindow::FillRect(Rect rr, Color c) {
    const Rect vp = Viewport();
    const float s = vp.width / float(Screen::width());
    SDL_FRect r{vp.x + rr.x * s, vp.y + (float(Screen::height()) - rr.y - rr.height) * s,
                rr.width * s, rr.height * s};
    SDL_SetRenderDrawColor(m_Renderer, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255),
                           Uint8(c.a * 255));
    SDL_RenderFillRectF(m_Renderer, &r);
}

void SdlWindow::Present() {
    SDL_RenderPresent(m_Renderer);
}

}  // namespace engine
