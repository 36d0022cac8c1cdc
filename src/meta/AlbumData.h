// One album picture in the strip: how many tiles of ink it and each of its pieces need, how
// far each piece is filled from the player's record, and spending ink on the piece being
// filled, with the label that shows that piece's percentage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "meta/AlbumPiece.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Kavro {

class PlayerSecret;

class AlbumData : public _BaseBehaviour {
public:
    int32_t idAlbum = 0;
    std::string nameAlbum;
    std::vector<AlbumPiece> listPiece;
    engine::Ref<engine::GameObject> lockBlurObj, lockBandObj;
    int32_t currentPieceSelected = -1;
    bool isDone = false;
    engine::Ref<engine::ui::RectTransform> titlePercentageRect;
    engine::Ref<engine::ui::Text> titlePercentageTMP;

    static constexpr float kFillSeconds = 0.2f;

    // Tiles for the whole picture: 100, then 50 more for each later picture.
    static int32_t GetTileNeedCompletePicture(int32_t idAlbum);
    // Tiles for one of `pieceCount` pieces (0 without pieces); the pieces together may need
    // a little less than the whole picture.
    static int32_t GetTileNeedCompletePicturePiece(int32_t idAlbum, int32_t pieceCount);
    int32_t TilesPerPiece() const;
    // A whole-number percentage with "%", e.g. 0.4 gives "40%".
    static std::string PercentText(float fraction);
    // Where the percentage label sits for piece `index` with its centre and height: the first
    // piece's label rides the fill edge from its top (f = 0) down to its bottom (f = 1); later
    // pieces keep it on their top edge.
    static engine::Vector2 LabelPosition(int32_t index, engine::Vector2 centre, float height,
                                         float fraction);

    // Fills every piece from the record, picks the first unfinished piece and sets isDone.
    void LoadData();

    struct DrawResult {
        bool spent = false;           // a tile of ink went into the picture
        bool pieceCompleted = false;  // ... and filled its piece
        bool pictureCompleted = false;
        int32_t piece = -1;  // the piece that took the ink
    };
    // Spends `count` tiles (one per press) on the current piece, as far as ink lasts; moves
    // the fill and the label. Nothing happens on a finished picture or without ink.
    DrawResult DrawPiece(PlayerSecret& player, int32_t count);

    // The fraction of the whole picture that is drawn, 1 once done.
    float PictureFraction(const PlayerSecret& player) const;
    engine::Vector2 PieceCentre(int32_t index) const;
    void StopAnimations();

private:
    int32_t Spent(const PlayerSecret& player, int32_t piece) const;
    void PlaceLabel(int32_t index, float fraction, bool animate);
};

}  // namespace Kavro
