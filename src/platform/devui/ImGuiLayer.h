// The immediate-mode layer for developer overlays (menu, log viewer, frame-time readout),
// over Dear ImGui: the same code headless and in a window. Owners add panels; once a frame,
// before the game's logic, Frame() feeds ImGui the frame's pointer, keys and text and builds
// every visible panel, and the render pass draws the result through the Renderer (so that
// software screenshots show it). While no panel is visible nothing runs and nothing is drawn.
//
// Coordinates inside panels are ImGui's: logical screen points from the top left, y down —
// the same as the driver's and a screenshot's.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Renderer;
}

namespace engine::devui {

class ImGuiLayer {
public:
    using Visible = std::function<bool()>;
    using Draw = std::function<void()>;

    // Panels are built in the order added; returns an id for RemovePanel.
    static int AddPanel(Visible visible, Draw draw);
    static void RemovePanel(int id);

    // One frame of every visible panel (a no-op when none is).
    static void Frame(float unscaledDelta);
    // Whether the last Frame built anything (what the render pass draws).
    static bool drawing() { return s_Drawing; }
    // The render pass's work: the last frame's draw lists through `renderer`.
    static void Render(Renderer& renderer);

    // The font's pixel height (logical points); takes effect at the next frame.
    static void set_fontSize(float pixels) { s_FontSize = pixels; }
    static float fontSize() { return s_FontSize; }

    // What "copy" hands on: the window layer forwards it to the desktop's clipboard; the
    // last text copied is kept either way (tests, the driver).
    static void set_clipboardSink(std::function<void(const std::string&)> sink);
    static const std::string& clipboard();
    // Copies `text` (no ImGui frame needed).
    static void Copy(const std::string& text);

    // Frees ImGui's context and the panels (the end of the process, tests).
    static void Shutdown();

private:
    static inline bool s_Drawing = false;
    static inline float s_FontSize = 40.0f;
};

}  // namespace engine::devui
