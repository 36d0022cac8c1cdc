// The album view: the strip of pictures, reduced on the home screen with its percentage
// badge, and entered from the album button to print the ink of won levels into the current
// picture's pieces, one tile per press or per beat of a held button, until the picture is
// complete and a chest of rewards opens.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "meta/AlbumState.h"
#include "meta/Reward.h"
#include "platform/app/BusySignals.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/time/Routine.h"
#include "ui/HomeAlbumView.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Kavro {

class AlbumData;
class ClaimBonusRewardPanel;
class HoldingButton;
class SpineAnimOT;

class AlbumManager : public HomeAlbumView {
public:
    std::vector<engine::Ref<AlbumData>> listAlbumData;
    engine::Ref<engine::ui::RectTransform> pictureRoot;
    engine::Vector2 rootDefaultPos;
    float pictureWidth = 0.0f, spacing = 0.0f;
    engine::Ref<AlbumData> currentAlbum;
    int32_t currentPictureSelect = 0;
    AlbumState albumState = AlbumState::HOME;
    engine::Ref<engine::GameObject> stageDraw;
    engine::Ref<engine::ui::Button> holdToPrintBtn;
    engine::Ref<HoldingButton> holdPrintScript;
    engine::Ref<engine::ui::Text> currentTileLeftTMP;
    engine::Ref<engine::GameObject> stageChangePicture;
    engine::Ref<engine::ui::Button> backPictureBtn, nextPictureBtn;
    engine::Ref<engine::ui::Button> continueBtn, nextBtn;
    engine::Ref<engine::ui::Text> currentPictureNameTMP;
    engine::Ref<engine::GameObject> processImage;
    engine::Ref<engine::ui::Image> processImageFill;
    engine::Ref<engine::ui::Text> processImageFillTMP;
    engine::Ref<SpineAnimOT> mascotAlbum;
    engine::Ref<engine::GameObject> effectCompletePiece;
    engine::Ref<ClaimBonusRewardPanel> panelReward;
    engine::Ref<engine::ui::RectTransform> objExample, effectParent;
    std::vector<engine::Ref<engine::ui::RectTransform>> listEffectImg;
    float height = 2.0f;
    float duration = 0.5f;
    // Makes one more flying tile under the given parent, a copy of the template (the scene's).
    std::function<engine::ui::RectTransform*(engine::Transform* parent)> buildEffectTile;
    // Draws the art of picture `index` if it has none (set by the scene).
    std::function<void(int32_t index)> prepareArt;
    // Lets go of the art of picture `index` (set by the scene).
    std::function<void(int32_t index)> releaseArt;
    // Pictures this close to the one shown keep their art; farther ones let it go, so that
    // browsing the whole album never holds every picture's textures at once.
    static constexpr int32_t kArtKept = 2;

    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kStripSeconds = 0.5f;
    static constexpr float kHomeScale = 0.6f;
    static constexpr float kMascotTakeSeconds = 1.2f;
    // The mascot's idle loop, broken every few seconds by its second idle.
    static constexpr float kIdleSeconds = 3.0f;
    static constexpr float kIdleTwoSeconds = 1.6f;

    // The chest of picture number n (counted from 1).
    static std::vector<Reward> RewardsFor(int32_t n);
    // The home album button's mark: ink waiting and a picture left to draw.
    static bool ShowsNotification(int32_t tileDrawAlbum, int32_t currentAlbum, int32_t pictures);

    // HomeAlbumView: the home screen's calls.
    void ShowAlbumOnHome() override { ShowAlbumHomeScene(); }
    void ShowCollection() override { GoInAlbumCollection(true); }
    void HideCollection() override {}
    int32_t AlbumCount() const override { return static_cast<int32_t>(listAlbumData.size()); }

    void ShowAlbumHomeScene();
    void GoInAlbumCollection(bool fromHome);
    void OnContinueButtonClick();
    void OpenNewPicture();
    void OnButtonNextPictureClick();
    void OnButtonBackPictureClick();
    void OnHoldToPrintButtonClick();
    void OpenReward(int32_t n);
    void CompletePicture();
    void SelectedCurrentAlbum();
    void ChoseCurrentAlbum();
    void ValidateCurrentAlbum();
    void SetupNextBackPicture();
    void SetupStageUI();
    void SetStageImageFilling();
    void UpdateCurrentTileDraw();

    void Awake() override;
    // Draws at most one queued neighbour's art per frame.
    void Update() override;

private:
    bool m_RewardOpen = false;
    std::vector<int32_t> m_ArtQueue;
    engine::BusySignals::Scoped m_ArtBusy;
    void PrepareArtAround(int32_t selected);
    void SetState(AlbumState state);
    void ScaleView(float scale);
    engine::ui::RectTransform* MakeEffectTile();
    void SpawnTileToPos(engine::Vector2 worldTarget);
    void PlayEffectCompletePiece(engine::Vector2 worldAt);
    engine::Routine MascotTakePicture(int32_t n);
    std::optional<engine::RoutineHandle> m_Idle;
    engine::Routine MascotChangIdleRandom();
    void StartIdleSequence();
    void StopIdleSequence();
    void DeactiveMascotAlbum();
    engine::Vector2 PieceWorld(const AlbumData& album, int32_t piece) const;
};

}  // namespace Kavro
