// Reading and checking the album pictures asset.
#include "meta/AlbumCatalogue.h"

#include <algorithm>
#include <set>

#include "platform/app/Log.h"
#include "platform/json/JsonAsset.h"

namespace Kavro {

// Turns the "pictures" array of a JSON asset into a list of usable album entries sorted by id.
// Load opens the asset and hands it to Read, which tests each entry's id, then its pieces, then
// its drawing through the caller's callback. A failed test drops that entry alone, so the result
// can be shorter than the array, or empty.
std::vector<AlbumPictureInfo> AlbumCatalogue::Read(const engine::JsonAsset& json,
                                                   const DrawingCheck& hasDrawing) {
    std::vector<AlbumPictureInfo> out;
    std::set<int32_t> ids;
    int index = 0;
    for (const engine::JsonAsset& o : json.Array("pictures")) {
        AlbumPictureInfo info;
        // Starts outside the valid range, so an id that is never filled in fails the test below
        // instead of passing as picture 0.
        info.id = -1;
        o.Read("id", info.id);
        o.Read("title", info.title);
        o.Read("drawing", info.drawing);
        o.Read("pieces", info.pieces);
        const std::string where = json.path() + ": pictures[" + std::to_string(index++) + "]";
        // The insert is part of the test, so an entry dropped later for its pieces or drawing
        // still uses up its id, and a second entry with that id is skipped too.
        if (info.id < 0 || info.id >= kMaxPictures || !ids.insert(info.id).second) {
            engine::Log::Warning(where + ": id " + std::to_string(info.id) +
                                 " is missing, out of 0-99 or used twice; the picture is skipped");
            continue;
        }
        if (info.pieces.empty()) {
            engine::Log::Warning(where + ": no pieces; the picture is skipped");
            continue;
        }
        // An empty callback rejects every picture, since no drawing can be confirmed.
        if (!hasDrawing || !hasDrawing(info.drawing)) {
            engine::Log::Warning(where + ": no drawing \"" + info.drawing +
                                 "\"; the picture is skipped");
            continue;
        }
        if (static_cast<int32_t>(info.pieces.size()) > kMaxPieces) {
            engine::Log::Warning(where + ": " + std::to_string(info.pieces.size()) +
                                 " pieces; only the first ten are used");
            info.pieces.resize(kMaxPieces);
        }
        // Ids count from 0 but titles from 1, so id 0 becomes "Picture 1".
        if (info.title.empty()) info.title = "Picture " + std::to_string(info.id + 1);
        out.push_back(std::move(info));
    }
    std::sort(out.begin(), out.end(),
              [](const AlbumPictureInfo& a, const AlbumPictureInfo& b) { return a.id < b.id; });
    return out;
}

std::vector<AlbumPictureInfo> AlbumCatalogue::Load(const DrawingCheck& hasDrawing,
                                                   std::string_view name) {
    return Read(engine::JsonAsset::Open(name), hasDrawing);
}

}  // namespace Kavro
