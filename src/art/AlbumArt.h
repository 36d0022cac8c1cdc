// The album pictures: each drawing knows its named parts; a picture is drawn once into one
// texture per piece (cut to the part's own outline, so a half-built picture reads as half a
// picture), a ghosted outline per piece, and a small copy that shows blurred while locked.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/PixelBuffer.h"
#include "platform/render/Sprite.h"

namespace art {

class AlbumPainter;

class AlbumArt {
public:
    // Draws one named part of a drawing; false for a part the drawing does not have.
    using Drawing = std::function<bool(AlbumPainter&, std::string_view part)>;

    static bool HasDrawing(const std::string& name);
    static const std::vector<std::string>& DrawingNames();

    // One piece in the picture's pixels, y from the top.
    struct PieceImages {
        engine::PixelBuffer fill, outline;
        int x = 0, y = 0;
    };
    struct PictureImages {
        std::vector<PieceImages> pieces;
        engine::PixelBuffer blurred;  // a small whole copy, shown scaled up
    };
    // Draws every piece of a picture at `size` pixels square. An unknown drawing or part gives
    // empty images, with a warning.
    static PictureImages Render(const std::string& drawing, const std::vector<std::string>& parts,
                                int size);
    // The whole picture in one buffer, pieces in order.
    static engine::PixelBuffer Whole(const std::string& drawing,
                                     const std::vector<std::string>& parts, int size);

    struct PieceSprites {
        engine::Sprite fill, outline;
        int x = 0, y = 0, width = 0, height = 0;
    };
    struct PictureSprites {
        std::vector<PieceSprites> pieces;
        engine::Sprite blurred;
    };
    static PictureSprites Sprites(const std::string& drawing, const std::vector<std::string>& parts,
                                  int size);
};

}  // namespace art
