// One rendered frame of the scene: clear, the world pass, the canvases of the UI, then any
// passes added over them. The caller ends the frame (presenting it, or reading it back first).
#pragma once

#include <functional>

#include "platform/math/Color.h"

namespace engine {

class Renderer;
class Scene;

class FrameRenderer {
public:
    using Pass = std::function<void(Scene&, Renderer&)>;

    // The table's colour where nothing is drawn.
    static inline Color clearColor = Color::FromHex(0x0E3B26);

    // Passes run after the UI, in the order added. Returns an id for RemovePass.
    static int AddPass(Pass pass);
    static void RemovePass(int id);

    // `laidOut`: the UI has been laid out since anything last changed it (a frame's logic ends
    // with the layout), so drawing need not lay it out again.
    static void Render(Scene& scene, Renderer& renderer, bool laidOut = false);
};

}  // namespace engine
