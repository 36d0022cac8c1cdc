// What the canvases hand the renderer each frame, in draw order: quads with their four screen
// corners and texture coordinates (slicing and fills already resolved), single-line text runs
// already wrapped and coloured, and the clip rectangles of masks.
//
// Coordinates are reference-screen pixels with the origin at the bottom left and y up, the
// same space as Input and Screen. A quad is drawn as the triangles (0, 1, 2) and (0, 2, 3) of
// its corners, which run bottom-left, top-left, top-right, bottom-right; a triangle comes as a
// quad whose last two corners coincide.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"

namespace engine::ui {

// Texture coordinates follow the renderer's Quad: 0..1 with v = 0 at the picture's top row.
// No texture fills the quad with its colour.
struct DrawQuad {
    std::array<Vector2, 4> pos;
    std::array<Vector2, 4> uv;
    Color color;
    std::shared_ptr<const Texture2D> texture;
};

// One line, or the part of a line in one colour. `origin` is the top-left corner of the run's
// line box; the glyphs' baseline lies `ascent` below it.
struct DrawText {
    std::string text;
    TextStyle style;  // its size in screen pixels (canvas scale applied)
    Vector2 origin;
    float width = 0;  // advance of the run as measured by the current FontMetrics
    float lineHeight = 0;
    float ascent = 0;
    Color color;
    bool outline = false;
    Color outlineColor;
    Vector2 outlineDistance;  // screen pixels, y up
};

struct DrawCommand {
    enum class Kind : uint8_t { Quad, Text };
    Kind kind = Kind::Quad;
    uint32_t index = 0;  // into quads or texts
    int32_t clip = -1;   // into clips; -1 draws unclipped
};

struct UIDrawList {
    std::vector<DrawCommand> commands;
    std::vector<DrawQuad> quads;
    std::vector<DrawText> texts;
    std::vector<Rect> clips;

    void Clear() {
        commands.clear();
        quads.clear();
        texts.clear();
        clips.clear();
    }
    void AddQuad(const DrawQuad& q, int32_t clip) {
        commands.push_back({DrawCommand::Kind::Quad, static_cast<uint32_t>(quads.size()), clip});
        quads.push_back(q);
    }
    void AddText(DrawText t, int32_t clip) {
        commands.push_back({DrawCommand::Kind::Text, static_cast<uint32_t>(texts.size()), clip});
        texts.push_back(std::move(t));
    }
};

}  // namespace engine::ui
