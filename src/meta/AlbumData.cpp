// The piece arithmetic of one picture, its loading from the record and the spending of ink.
#include "meta/AlbumData.h"

#include <algorithm>
#include <cmath>

#include "data/PlayerSecret.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AnchoredMove.h"

namespace Kavro {

namespace {

// Fill tweens are filed under the fill image, the label's move under the label, so that a new
// tile stops the previous tile's animation of the same picture.
engine::ui::RectTransform* RectOf(const engine::Ref<engine::ui::Image>& image) {
    return image ? image->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

// A negative id counts as picture 0 and needs 100 tiles; id 3 needs 100 + 150 = 250.
int32_t AlbumData::GetTileNeedCompletePicture(int32_t id) {
    return 100 + 50 * std::max(0, id);
}

// The integer division drops the remainder: picture 1 needs 150 tiles, so four pieces take 37 each
// and the picture is finished after 148.
int32_t AlbumData::GetTileNeedCompletePicturePiece(int32_t id, int32_t pieceCount) {
    return pieceCount > 0 ? GetTileNeedCompletePicture(id) / pieceCount : 0;
}

int32_t AlbumData::TilesPerPiece() const {
    return GetTileNeedCompletePicturePiece(idAlbum, static_cast<int32_t>(listPiece.size()));
}

// Rounds to the nearest whole number, so a fraction of 0.996 already reads "100%" although tiles
// are still needed.
std::string AlbumData::PercentText(float fraction) {
    return std::to_string(static_cast<int>(std::lround(100.0 * fraction))) + "%";
}

engine::Vector2 AlbumData::LabelPosition(int32_t index, engine::Vector2 centre, float height,
                                         float fraction) {
    const float f = index == 0 ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    // With the centre at y = 200 and a height of 100, f = 0 gives 250, f = 0.25 gives 225 and f =
    // 1 gives 150.
    return {centre.x, centre.y + height / 2.0f * (1.0f - 2.0f * f)};
}

// Looks the piece up with find, so reading never adds entries to the record; a missing album or
// piece, or a negative count, reads as 0.
int32_t AlbumData::Spent(const PlayerSecret& player, int32_t piece) const {
    if (!player.playerAlbumData) return 0;
    const auto album = player.playerAlbumData->find(idAlbum);
    if (album == player.playerAlbumData->end()) return 0;
    const auto it = album->second.find(piece);
    return it == album->second.end() ? 0 : std::max(0, it->second);
}

engine::Vector2 AlbumData::PieceCentre(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(listPiece.size())) return {};
    const engine::ui::RectTransform* rect = RectOf(listPiece[static_cast<size_t>(index)].mainImg);
    return rect ? rect->anchoredPosition() : engine::Vector2{};
}

void AlbumData::PlaceLabel(int32_t index, float fraction, bool animate) {
    if (!titlePercentageRect || index < 0 || index >= static_cast<int32_t>(listPiece.size()))
        return;
    const engine::ui::RectTransform* rect = RectOf(listPiece[static_cast<size_t>(index)].mainImg);
    if (!rect) return;
    const engine::Vector2 at =
        LabelPosition(index, rect->anchoredPosition(), rect->sizeDelta().y, fraction);
    if (animate)
        AnchoredMove::To(titlePercentageRect.get(), at, kFillSeconds, engine::Ease::OutQuad);
    else
        titlePercentageRect->set_anchoredPosition(at);
    // The text is capped at 100% here, while LabelPosition does its own clamping of the position.
    if (titlePercentageTMP) titlePercentageTMP->text = PercentText(std::min(fraction, 1.0f));
}

void AlbumData::LoadData() {
    const PlayerSecret* player = PlayerData();
    if (titlePercentageRect) titlePercentageRect->gameObject()->SetActive(false);
    const int32_t q = TilesPerPiece();
    currentPieceSelected = -1;
    // A picture without pieces never counts as done here; DrawPiece marks it done at the first
    // attempt to spend ink on it.
    bool allDone = !listPiece.empty();
    for (int32_t k = 0; k < static_cast<int32_t>(listPiece.size()); ++k) {
        AlbumPiece& piece = listPiece[static_cast<size_t>(k)];
        const int32_t v = player ? Spent(*player, k) : 0;
        // When q is 0 the piece is shown full, which agrees with the test below, where any count
        // is >= 0 and the piece is finished.
        const float f = q > 0 ? std::min(1.0f, static_cast<float>(v) / static_cast<float>(q)) : 1;
        if (v >= q) {
            if (piece.outLineImg) piece.outLineImg->gameObject()->SetActive(false);
        } else {
            allDone = false;
            if (piece.outLineImg) piece.outLineImg->gameObject()->SetActive(true);
            // Only the first unfinished piece becomes current and gets the label. Later pieces
            // still go through the loop, so their fill and outline also follow the record.
            if (currentPieceSelected < 0) {
                currentPieceSelected = k;
                if (titlePercentageRect) titlePercentageRect->gameObject()->SetActive(true);
                PlaceLabel(k, f, false);
            }
        }
        if (piece.mainImg) {
            // Finishing the old tween writes its end value into the image, so the fill from the
            // record has to be set after it.
            engine::Tweens::Kill(engine::TweenId(piece.mainImg.get()), true);
            piece.mainImg->fillAmount = f;
        }
    }
    if (allDone) {
        isDone = true;
        // One past the last piece, the same value DrawPiece leaves behind when it completes the
        // picture.
        currentPieceSelected = static_cast<int32_t>(listPiece.size());
    } else {
        isDone = false;
    }
}

void AlbumData::StopAnimations() {
    // Stopped at their ends, not where they are: a held button prints faster than a fill
    // animates, and a piece's last fill cut short would leave a finished piece short of full.
    for (const AlbumPiece& piece : listPiece)
        if (piece.mainImg) engine::Tweens::Kill(engine::TweenId(piece.mainImg.get()), true);
    if (titlePercentageRect) engine::Tweens::Kill(engine::TweenId(titlePercentageRect.get()), true);
}

AlbumData::DrawResult AlbumData::DrawPiece(PlayerSecret& player, int32_t count) {
    DrawResult result;
    if (isDone || player.tileDrawAlbum <= 0 || count <= 0) return result;
    const int32_t pieces = static_cast<int32_t>(listPiece.size());
    const int32_t q = TilesPerPiece();
    if (currentPieceSelected < 0 || currentPieceSelected >= pieces || q <= 0) {
        // Nothing to fill: a picture without pieces counts as done rather than eating ink.
        isDone = true;
        return result;
    }
    // Must come before the next line, which dereferences playerAlbumData.
    player.InitDataAlBum();
    // A reference into the player's record: the indexing creates a zero entry on first use, and
    // adding to it updates the record directly.
    int32_t& spent = (*player.playerAlbumData)[idAlbum][currentPieceSelected];
    spent = std::max(0, spent);
    // Limited by the request, the ink left and the room in this piece: a request of 5 with 8 tiles
    // of ink and 3 tiles of room takes 3. The other 2 stay as ink and do not flow into the next
    // piece.
    const int32_t take = std::min({count, player.tileDrawAlbum, std::max(0, q - spent)});
    if (take <= 0) return result;
    spent += take;
    player.tileDrawAlbum -= take;
    result.spent = true;
    result.piece = currentPieceSelected;
    const float f = static_cast<float>(spent) / static_cast<float>(q);
    // Runs before the new tween is made, so the fill starts from the previous tile's end value and
    // two tweens never write the same image.
    StopAnimations();
    AlbumPiece& piece = listPiece[static_cast<size_t>(currentPieceSelected)];
    // Only the first piece's label moves with the fraction, so only that one is animated.
    PlaceLabel(currentPieceSelected, f, currentPieceSelected == 0);
    if (piece.mainImg) {
        engine::Ref<engine::ui::Image> image = piece.mainImg;
        // The lambdas hold their own reference and test it on each call, because the tween runs on
        // after this method has returned.
        auto fill = engine::Tweens::To<float>([image] { return image ? image->fillAmount : 0.0f; },
                                              [image](float v) {
                                                  if (image) image->fillAmount = v;
                                              },
                                              std::min(f, 1.0f), kFillSeconds);
        fill->SetTarget(image.get());
    }
    // Ink was capped at the piece's room, so a completed piece holds exactly q tiles. The index
    // moves on at once, which is why result.piece was stored earlier.
    if (spent >= q) {
        result.pieceCompleted = true;
        ++currentPieceSelected;
        if (currentPieceSelected < pieces) {
            PlaceLabel(currentPieceSelected, 0.0f, false);
        } else {
            isDone = true;
            result.pictureCompleted = true;
        }
        if (piece.outLineImg) piece.outLineImg->gameObject()->SetActive(false);
    }
    return result;
}

float AlbumData::PictureFraction(const PlayerSecret& player) const {
    // Needed because the pieces can add up to less than the whole: 148 of 150 tiles would
    // otherwise show as 99% on a finished picture.
    if (isDone) return 1.0f;
    const int32_t t = GetTileNeedCompletePicture(idAlbum);
    return std::clamp(player.GetTotalPieceUseAlbum(idAlbum) / static_cast<float>(t), 0.0f, 1.0f);
}

}  // namespace Kavro
