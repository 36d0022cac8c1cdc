// Draws the canvases through the Renderer: the frame's draw list, quads as quads, text runs
// as the renderer's cached text lines tinted (outlines as offset copies behind), and each
// mask's clip pushed around what it clips.
#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/UIDrawList.h"

namespace engine::ui {

class UIRenderer {
public:
    static void Draw(const UIDrawList& list, Renderer& renderer);
    // Builds the draw list of every canvas (laying them out first unless `laidOut`) and draws
    // it; FrameRenderer calls it after the world.
    static void DrawCanvases(Renderer& renderer, bool laidOut = false);
};

}  // namespace engine::ui
