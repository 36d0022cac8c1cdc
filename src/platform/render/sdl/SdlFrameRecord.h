// A window frame as the SDL calls it makes (clear, clip changes, batches of geometry, copies), kept
// back so that it can be compared with the frame on screen: the same frame is not drawn again,
// and a frame that differs in a few quads is drawn again only where they were and are.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

struct SdlDrawOp {
    bool clip = false;  // sets the clip (rect, or none) instead of drawing
    // Copies a picture's pixels one to one instead of drawing triangles: its 4 vertices are
    // the whole-pixel corners of the target, the tint, and the source's top-left pixel.
    bool copy = false;
    bool tinted = false;  // a copy from a picture that holds its tint already
    bool hasRect = false;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool operator==(const SdlDrawOp&) const = default;
};

struct SdlFrameRecord {
    uint8_t clear[3] = {0, 0, 0};
    bool bars = false;  // black outside the viewport
    float viewport[4] = {0, 0, 0, 0};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // The stamp of each quad's picture (0: none), one for every four vertices: pictures change
    // and SDL may give a new one an old one's address.
    std::vector<uint32_t> stamps;
    std::vector<SdlDrawOp> ops;

    void Reset();
    bool Same(const SdlFrameRecord& shown) const;
    // The output pixels where this frame can differ from `shown` (drawn from the same
    // pictures), as a few rectangles: the boxes of the quads that are not in both frames in
    // the same order, where they were and where they are. False when the frames differ in
    // more than their quads (another clear or viewport), or the boxes cover most of the output:
    // then all of it is drawn. No rectangles: the frames show the same pixels.
    bool ChangedAreas(const SdlFrameRecord& shown, int width, int height,
                      std::vector<SDL_Rect>& areas) const;
    // How far this frame moved from `shown`, in output pixels (see RenderStats::moved).
    float Moved(const SdlFrameRecord& shown) const;
    // The indices of the op's quads that can touch `area`, into `out`; false (and `out` left
    // alone) when all of them can, so that the op is drawn as it is.
    bool QuadsTouching(const SdlDrawOp& op, const SDL_Rect& area, std::vector<int>& out) const;
};

}  // namespace engine
