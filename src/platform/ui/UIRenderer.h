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
    // Builds the draw list of every canvas and draws it (call after the world is drawn).
    static void DrawCanvases(Renderer& renderer);
    // Adds DrawCanvases to the frame's passes, once; the first enabled canvas does it.
    static void Install();
};

}  // namespace engine::ui
