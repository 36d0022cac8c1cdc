// Drawing album pictures piece by piece and cutting each piece to its own bounds.
#include "art/AlbumArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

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

// The box a part's ink covers, from the part recorded as vector commands: no pixels are
// touched, so only that box is rasterised afterwards. Nothing when the drawing lacks the part.
std::optional<Box> InkBox(const AlbumArt::Drawing& drawing, int size, std::string_view part) {
    const cairo_rectangle_t bounds{0, 0, static_cast<double>(size), static_cast<double>(size)};
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &bounds);
    cairo_t* cr = cairo_create(surface);
    bool known = false;
    {
        AlbumPainter painter(cr, size, false);
        known = drawing(painter, part);
    }
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(surface, &x, &y, &w, &h);
    cairo_surface_destroy(surface);
    if (!known) return std::nullopt;
    if (w <= 0 || h <= 0) return Box{0, 0, 0, 0};
    return Box{std::clamp(static_cast<int>(std::floor(x)), 0, size),
               std::clamp(static_cast<int>(std::floor(y)), 0, size),
               std::clamp(static_cast<int>(std::ceil(x + w)), 0, size),
               std::clamp(static_cast<int>(std::ceil(y + h)), 0, size)};
}

// Drawing the part again straight into its box costs less than replaying the recording.
engine::PixelBuffer Rasterise(const AlbumArt::Drawing& drawing, int size, bool ghost,
                              std::string_view part, const Box& b) {
    CairoCanvas canvas(b.x1 - b.x0, b.y1 - b.y0);
    cairo_translate(canvas.cr(), -b.x0, -b.y0);
    AlbumPainter painter(canvas.cr(), size, ghost);
    drawing(painter, part);
    return canvas.Pixels();
}

bool DrawPart(const AlbumArt::Drawing& drawing, cairo_t* cr, int size, bool ghost,
              std::string_view part) {
    cairo_save(cr);
    AlbumPainter painter(cr, size, ghost);
    const bool known = drawing(painter, part);
    cairo_restore(cr);
    return known;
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
        const std::optional<Box> box = InkBox(*drawing, size, part);
        if (!box) {
            engine::Log::Warning("album art: drawing \"" + name + "\" has no part \"" + part +
                                 "\"");
            out.pieces.push_back(std::move(piece));
            continue;
        }
        // The ghost draws the same shapes with thinner lines and no shine, so it fits the
        // printed piece's box.
        if (!box->empty()) {
            piece.fill = Rasterise(*drawing, size, false, part, *box);
            piece.outline = Rasterise(*drawing, size, true, part, *box);
            piece.x = box->x0;
            piece.y = box->y0;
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
    PictureSprites out;
    const Drawing* drawing = Lookup(name);
    if (!drawing) {
        engine::Log::Warning("album art: no drawing \"" + name + "\"");
        out.pieces.resize(parts.size());
        return out;
    }
    // Only the boxes are found now: a piece is painted when a renderer first shows it, and let
    // go once the renderer holds it, so the pieces not shown (the fills still to print, the
    // neighbouring pictures) cost no memory.
    int k = 0;
    for (const std::string& part : parts) {
        PieceSprites s;
        const std::string base = "album_" + name + "_" + std::to_string(k++);
        const std::optional<Box> box = InkBox(*drawing, size, part);
        if (!box) {
            engine::Log::Warning("album art: drawing \"" + name + "\" has no part \"" + part +
                                 "\"");
        } else if (!box->empty()) {
            s.x = box->x0;
            s.y = box->y0;
            s.width = box->x1 - box->x0;
            s.height = box->y1 - box->y0;
            const auto painted = [&](bool ghost, std::string spriteName) {
                engine::Sprite sprite;
                sprite.texture = std::make_shared<engine::Texture2D>(
                    s.width, s.height,
                    [drawing, size, ghost, part, b = *box] {
                        return Rasterise(*drawing, size, ghost, part, b);
                    },
                    std::move(spriteName), true);
                return sprite;
            };
            s.fill = painted(false, base);
            s.outline = painted(true, base + "_outline");
        }
        out.pieces.push_back(std::move(s));
    }
    const int small = std::max(8, size / 10);
    out.blurred.texture = CairoCanvas::Painted(
        small, small, "album_" + name + "_blurred", [drawing, small, parts](const CairoCanvas& k) {
            for (const std::string& part : parts) DrawPart(*drawing, k.cr(), small, false, part);
        });
    return out;
}

}  // namespace art
