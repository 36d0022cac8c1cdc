// Drawing album pictures piece by piece and cutting each piece to its own bounds.
#include "art/AlbumArt.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "art/AlbumDrawings.h"
#include "art/AlbumPainter.h"
#include "art/CairoCanvas.h"
#include "platform/app/Log.h"
#include "platform/render/Texture2D.h"

namespace art {

namespace {

struct Box {
    int x0, y0, x1, y1;  // x1, y1 past the end
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Box Bounds(const engine::PixelBuffer& p) {
    Box b{p.width, p.height, 0, 0};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.At(x, y)[3] > 8) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
    return b;
}

engine::PixelBuffer Crop(const engine::PixelBuffer& p, const Box& b) {
    engine::PixelBuffer out(b.x1 - b.x0, b.y1 - b.y0);
    for (int y = 0; y < out.height; ++y)
        std::copy_n(p.At(b.x0, b.y0 + y), static_cast<size_t>(out.width) * 4, out.At(0, y));
    return out;
}

bool DrawPart(const AlbumArt::Drawing& drawing, cairo_t* cr, int size, bool ghost,
              std::string_view part) {
    cairo_save(cr);
    AlbumPainter painter(cr, size, ghost);
    const bool known = drawing(painter, part);
    cairo_restore(cr);
    return known;
}

engine::Sprite SpriteOf(engine::PixelBuffer pixels, const std::string& name) {
    engine::Sprite s;
    if (pixels.empty()) return s;
    s.texture = std::make_shared<engine::Texture2D>(std::move(pixels), name, true);
    return s;
}

}  // namespace

namespace {
const AlbumArt::Drawing* Lookup(const std::string& name) {
    return AlbumDrawings::Find(name);
}
}  // namespace

bool AlbumArt::HasDrawing(const std::string& name) {
    return Lookup(name) != nullptr;
}

const std::vector<std::string>& AlbumArt::DrawingNames() {
    return AlbumDrawings::Names();
}

AlbumArt::PictureImages AlbumArt::Render(const std::string& name,
                                         const std::vector<std::string>& parts, int size) {
    PictureImages out;
    const Drawing* drawing = Lookup(name);
    if (!drawing) {
        engine::Log::Warning("album art: no drawing \"" + name + "\"");
        out.pieces.resize(parts.size());
        return out;
    }
    for (const std::string& part : parts) {
        PieceImages piece;
        CairoCanvas fill(size, size);
        if (!DrawPart(*drawing, fill.cr(), size, false, part)) {
            engine::Log::Warning("album art: drawing \"" + name + "\" has no part \"" + part +
                                 "\"");
            out.pieces.push_back(std::move(piece));
            continue;
        }
        CairoCanvas ghost(size, size);
        DrawPart(*drawing, ghost.cr(), size, true, part);
        const engine::PixelBuffer fillPixels = fill.Pixels();
        Box box = Bounds(fillPixels);
        const Box ghostBox = Bounds(ghost.Pixels());
        if (!ghostBox.empty() && !box.empty())
            box = {std::min(box.x0, ghostBox.x0), std::min(box.y0, ghostBox.y0),
                   std::max(box.x1, ghostBox.x1), std::max(box.y1, ghostBox.y1)};
        if (!box.empty()) {
            piece.fill = Crop(fillPixels, box);
            piece.outline = Crop(ghost.Pixels(), box);
            piece.x = box.x0;
            piece.y = box.y0;
        }
        out.pieces.push_back(std::move(piece));
    }
    const int small = std::max(8, size / 10);
    CairoCanvas blur(small, small);
    for (const std::string& part : parts) DrawPart(*drawing, blur.cr(), small, false, part);
    out.blurred = blur.Pixels();
    return out;
}

engine::PixelBuffer AlbumArt::Whole(const std::string& name, const std::vector<std::string>& parts,
                                    int size) {
    CairoCanvas canvas(size, size);
    if (const Drawing* drawing = Lookup(name))
        for (const std::string& part : parts) DrawPart(*drawing, canvas.cr(), size, false, part);
    return canvas.Pixels();
}

AlbumArt::PictureSprites AlbumArt::Sprites(const std::string& name,
                                           const std::vector<std::string>& parts, int size) {
    PictureImages images = Render(name, parts, size);
    PictureSprites out;
    int k = 0;
    for (PieceImages& piece : images.pieces) {
        PieceSprites s;
        s.x = piece.x;
        s.y = piece.y;
        s.width = piece.fill.width;
        s.height = piece.fill.height;
        const std::string base = "album_" + name + "_" + std::to_string(k++);
        s.fill = SpriteOf(std::move(piece.fill), base);
        s.outline = SpriteOf(std::move(piece.outline), base + "_outline");
        out.pieces.push_back(std::move(s));
    }
    out.blurred = SpriteOf(std::move(images.blurred), "album_" + name + "_blurred");
    return out;
}

}  // namespace art
