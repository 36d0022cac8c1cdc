// The album pictures as content: each picture's id, title, drawing and its pieces in filling
// order, read from one asset and checked so that a broken entry never reaches the album.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonAsset;
}

namespace Kavro {

struct AlbumPictureInfo {
    int32_t id = 0;
    std::string title;
    std::string drawing;              // the name of its drawing in the game's art
    std::vector<std::string> pieces;  // the parts of the drawing, one per piece
};

class AlbumCatalogue {
public:
    static constexpr int32_t kMinPieces = 4;
    static constexpr int32_t kMaxPieces = 10;
    static constexpr int32_t kMaxPictures = 100;

    // Whether the art knows a drawing by this name.
    using DrawingCheck = std::function<bool(const std::string&)>;

    // Pictures in id order. Skipped with a warning: an id outside 0-99 or seen before, no
    // pieces, or a drawing the art does not know. More than ten pieces keep the first ten.
    static std::vector<AlbumPictureInfo> Read(const engine::JsonAsset& json,
                                              const DrawingCheck& hasDrawing);
    static std::vector<AlbumPictureInfo> Load(const DrawingCheck& hasDrawing,
                                              std::string_view name = "Albums");
};

}  // namespace Kavro
