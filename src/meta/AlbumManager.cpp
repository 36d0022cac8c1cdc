// The album view's stages, its buttons, printing ink into the current picture, completion with
// the mascot and the chest, and browsing the strip.
#include "meta/AlbumManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "anim/SpineAnimOT.h"
#include "board/HoldingButton.h"
#include "data/DataController.h"
#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "meta/AlbumData.h"
#include "meta/ClaimBonusRewardPanel.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/time/Wait.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AnchoredMove.h"
#include "ui/ConfettiGroup.h"
#include "ui/ScreenHome.h"
#include "ui/SoundController.h"

namespace Kavro {

namespace {

// Runs the album view as a state machine: HOME shows overall progress, BUILD allows printing,
// COMPLETE offers the next picture and CONTINUE offers leaving or browsing. Selecting a picture
// reloads the strip from the player's record, and SetupStageUI then shows the controls for the
// state. Each press spends one tile through AlbumData; the tile that finishes a picture starts a
// mascot routine, which leads to the reward and then to CompletePicture. currentPictureSelect is
// the picture being looked at, while currentAlbum is normally the first unfinished one, where the
// ink goes.
constexpr const char* kMascotIdle = "1-Vevo_Idle";
constexpr const char* kMascotIdleTwo = "2-Vevo_Idle_2";
constexpr const char* kMascotTake = "4-Vevo_Idle_3";
constexpr int kEffectPoolSize = 20;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <typename T>
void Show(const engine::Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// n is the picture's number counted from 1. Picture 5 pays 300 gold, 3 undo and 2 add-tile
// helpers; picture 10 pays 550 gold, the same helpers and 1 gold tile helper.
std::vector<Reward> AlbumManager::RewardsFor(int32_t n) {
    std::vector<Reward> rewards{{50 * n + 50, BonusDataReward::Gold},
                                {3, BonusDataReward::UndoHelper}};
    if (n % 5 == 0) rewards.emplace_back(2, BonusDataReward::AddTileHelper);
    if (n % 10 == 0) rewards.emplace_back(1, BonusDataReward::GoldTileHelper);
    return rewards;
}

// The player's current picture equals the picture count once all are done, so leftover ink then no
// longer raises the notification.
bool AlbumManager::ShowsNotification(int32_t tileDrawAlbum, int32_t current, int32_t pictures) {
    return tileDrawAlbum > 0 && current < pictures;
}

void AlbumManager::Awake() {
    engine::Ref<AlbumManager> self(this);
    // Buttons that are not set in the scene are skipped. The listener tests self again at click
    // time, because it can outlive this call.
    auto bind = [self](const engine::Ref<engine::ui::Button>& button, void (AlbumManager::*f)()) {
        if (button)
            button->onClick.AddListener([self, f] {
                if (self) (self.get()->*f)();
            });
    };
    bind(continueBtn, &AlbumManager::OnContinueButtonClick);
    bind(nextBtn, &AlbumManager::OpenNewPicture);
    bind(nextPictureBtn, &AlbumManager::OnButtonNextPictureClick);
    bind(backPictureBtn, &AlbumManager::OnButtonBackPictureClick);
    bind(holdToPrintBtn, &AlbumManager::OnHoldToPrintButtonClick);
    // Holding the button runs the same handler as a click, so each event of either kind prints one
    // tile.
    if (holdPrintScript)
        holdPrintScript->onPressedOverSeconds.AddListener([self] {
            if (self) self->OnHoldToPrintButtonClick();
        });
    if (panelReward) panelReward->gameObject()->SetActive(false);
    // Taken before the strip is ever moved. Every later strip position is an offset from this one,
    // so reading it after a slide would shift all pictures.
    if (pictureRoot) rootDefaultPos = pictureRoot->anchoredPosition();
    if (objExample) objExample->gameObject()->SetActive(false);
    // Frames keep coming (and the driver's settle waits) until the neighbours are drawn.
    m_ArtBusy = engine::BusySignals::Scoped("album art", [self] {
        return self && self->gameObject()->activeInHierarchy() && !self->m_ArtQueue.empty();
    });
    // Stops at the first failure, such as a missing builder or parent. SpawnTileToPos makes
    // further tiles when these are all in use.
    for (int i = 0; i < kEffectPoolSize; ++i)
        if (!MakeEffectTile()) break;
}

// ---- Stages ----

void AlbumManager::SetState(AlbumState state) {
    // Stored first, because SetupStageUI chooses the controls from albumState.
    albumState = state;
    SetupStageUI();
}

void AlbumManager::SetupStageUI() {
    // Everything is set to a base layout first and each case changes only what differs, so the
    // result does not depend on the previous state. The browsing controls start visible and stay
    // so only in CONTINUE.
    UpdateCurrentTileDraw();
    Show(stageDraw, false);
    Show(continueBtn, false);
    Show(nextBtn, false);
    Show(processImage, false);
    Show(stageChangePicture, true);
    switch (albumState) {
        case AlbumState::HOME:
            Show(processImage, true);
            Show(stageChangePicture, false);
            DeactiveMascotAlbum();
            if (auto* rect = GetComponent<engine::ui::RectTransform>())
                rect->set_anchoredPosition({0, 100});
            SetStageImageFilling();
            break;
        case AlbumState::BUILD:
            Show(stageDraw, true);
            Show(stageChangePicture, false);
            break;
        case AlbumState::COMPLETE:
            Show(nextBtn, true);
            Show(stageChangePicture, false);
            break;
        case AlbumState::CONTINUE:
            Show(continueBtn, true);
            break;
    }
    if (currentPictureNameTMP)
        currentPictureNameTMP->gameObject()->SetActive(albumState != AlbumState::HOME);
    if (titleText && currentAlbum) titleText->text = currentAlbum->nameAlbum;
}

void AlbumManager::UpdateCurrentTileDraw() {
    const PlayerSecret* player = PlayerData();
    if (currentTileLeftTMP && player)
        currentTileLeftTMP->text = std::to_string(std::max(0, player->tileDrawAlbum));
}

void AlbumManager::SetStageImageFilling() {
    const PlayerSecret* player = PlayerData();
    if (!player || !currentAlbum) return;
    const float fill = currentAlbum->PictureFraction(*player);
    if (processImageFill) processImageFill->fillAmount = fill;
    if (processImageFillTMP)
        processImageFillTMP->text = currentAlbum->isDone ? "100%" : AlbumData::PercentText(fill);
}

void AlbumManager::ScaleView(float scale) {
    // Scale tweens are filed under this transform, so a change of direction halfway replaces the
    // running one instead of competing with it.
    engine::Tweens::Kill(engine::TweenId(transform()));
    engine::TransformTweens::Scale(transform(), scale, kScaleSeconds)->SetTarget(transform());
}

void AlbumManager::ShowAlbumHomeScene() {
    // Has to come before SetupStageUI, which reads currentAlbum for the title and the progress
    // bar.
    SelectedCurrentAlbum();
    DeactiveMascotAlbum();
    albumState = AlbumState::HOME;
    ScaleView(kHomeScale);
    SetupStageUI();
    SetupNextBackPicture();
}

void AlbumManager::GoInAlbumCollection(bool fromHome) {
    // The selection may correct both currentAlbum and the player's current picture, and the choice
    // of state below depends on both.
    SelectedCurrentAlbum();
    SetupNextBackPicture();
    const PlayerSecret* player = PlayerData();
    const bool ink =
        player && ShowsNotification(player->tileDrawAlbum, player->currentAlbum, AlbumCount());
    // BUILD needs ink and an unfinished picture; otherwise the view opens in CONTINUE, where the
    // strip can be browsed.
    SetState(ink && currentAlbum && !currentAlbum->isDone ? AlbumState::BUILD
                                                          : AlbumState::CONTINUE);
    // The scaling and the mascot's entrance belong to arriving from the home screen;
    // OpenNewPicture calls this with the view already open.
    if (!fromHome) return;
    ScaleView(1.0f);
    if (mascotAlbum) {
        mascotAlbum->gameObject()->SetActive(true);
        if (auto* rect = mascotAlbum->GetComponent<engine::ui::RectTransform>()) {
            const engine::Vector2 home = rect->anchoredPosition();
            rect->set_anchoredPosition({home.x - 600.0f, home.y});
            AnchoredMove::To(rect, home, kScaleSeconds, engine::Ease::OutQuad);
        }
        StartIdleSequence();
    }
}

void AlbumManager::StartIdleSequence() {
    // Ends a running loop first, so that two of them never switch the mascot's animation in turn.
    StopIdleSequence();
    m_Idle = StartRoutine(MascotChangIdleRandom());
}

void AlbumManager::StopIdleSequence() {
    if (m_Idle) StopRoutine(*m_Idle);
    // Clears the handle, so that a second call does not stop the same routine again.
    m_Idle.reset();
}

void AlbumManager::DeactiveMascotAlbum() {
    StopIdleSequence();
    if (mascotAlbum) mascotAlbum->gameObject()->SetActive(false);
}

engine::Routine AlbumManager::MascotChangIdleRandom() {
    // Waits rather than counting frame time, so that a mascot at rest lets the window sleep.
    for (;;) {
        if (mascotAlbum) mascotAlbum->SetAnimation(kMascotIdle, true);
        co_await engine::Wait::Seconds(kIdleSeconds);
        // Tested after a wait, so every pass suspends at least once and a missing or hidden mascot
        // cannot make the loop spin.
        if (!mascotAlbum || !mascotAlbum->gameObject()->activeInHierarchy()) continue;
        mascotAlbum->SetAnimation(kMascotIdleTwo, false);
        co_await engine::Wait::Seconds(kIdleTwoSeconds);
    }
}

void AlbumManager::OnContinueButtonClick() {
    // Ends a hold still in progress before the view leaves its printing stage.
    if (holdPrintScript) holdPrintScript->StopHolding();
    albumState = AlbumState::HOME;
    ScaleView(kHomeScale);
    SetupStageUI();
    if (auto* home = Pool::Get<ScreenHome>()) home->BackFromAlbum();
    // Browsing may have left another picture selected, so the player's current one is selected
    // again for the home view.
    ShowAlbumHomeScene();
}

void AlbumManager::OpenNewPicture() {
    SelectedCurrentAlbum();
    GoInAlbumCollection(false);
}

// ---- Browsing ----

void AlbumManager::SelectedCurrentAlbum() {
    const PlayerSecret* player = PlayerData();
    const int32_t last = std::max(0, AlbumCount() - 1);
    // With all of 10 pictures done the record holds 10, which is clamped to index 9, the last
    // picture. An empty strip gives 0.
    currentPictureSelect = std::clamp(player ? player->currentAlbum : 0, 0, last);
    ChoseCurrentAlbum();
}

void AlbumManager::ChoseCurrentAlbum() {
    const int32_t count = AlbumCount();
    // The next and back buttons step the index without a check, so it is brought into range here.
    currentPictureSelect = std::clamp(currentPictureSelect, 0, std::max(0, count - 1));
    const PlayerSecret* player = PlayerData();
    currentAlbum = {};
    for (int32_t i = 0; i < count; ++i) {
        AlbumData* album = listAlbumData[static_cast<size_t>(i)].get();
        if (!album) continue;
        album->gameObject()->SetActive(true);
        if (i == currentPictureSelect) {
            if (pictureRoot) {
                // The strip moves left by one picture width plus spacing per index. With a width
                // of 500 and a spacing of 20, picture 2 puts the root 1040 left of its default.
                const engine::Vector2 to{rootDefaultPos.x - (pictureWidth + spacing) * i,
                                         rootDefaultPos.y};
                AnchoredMove::To(pictureRoot.get(), to, kStripSeconds, engine::Ease::OutQuad);
            }
            currentAlbum = listAlbumData[static_cast<size_t>(i)];
            if (currentPictureNameTMP) currentPictureNameTMP->text = album->nameAlbum;
        }
        // Every picture is reloaded, not just the selected one, because ValidateCurrentAlbum below
        // relies on each isDone being up to date.
        album->LoadData();
        // Pictures up to and including the player's current one are open; those after it show the
        // lock.
        const bool locked = player && player->currentAlbum < i;
        Show(album->lockBlurObj, locked);
        Show(album->lockBandObj, locked);
    }
    // Replaces the browsed picture in currentAlbum with the first unfinished one, if there is one.
    // The strip position and the name label keep following the browsed picture.
    ValidateCurrentAlbum();
    // Reached with nothing set only when the selected entry is null and no picture is left to
    // finish.
    if (!currentAlbum && count > 0) currentAlbum = listAlbumData.back();
    PrepareArtAround(currentPictureSelect);
}

void AlbumManager::PrepareArtAround(int32_t selected) {
    // The picture shown is drawn now, in this frame (one picture costs a few milliseconds);
    // its neighbours, which only show while the strip slides, follow one per frame.
    if (prepareArt && selected >= 0 && selected < AlbumCount()) prepareArt(selected);
    // Drops neighbours still waiting from an earlier selection, so quick browsing does not spend
    // frames on pictures already passed.
    m_ArtQueue.clear();
    for (int32_t i : {selected + 1, selected - 1})
        if (i >= 0 && i < AlbumCount()) m_ArtQueue.push_back(i);
    if (releaseArt)
        for (int32_t i = 0; i < AlbumCount(); ++i)
            if (std::abs(i - selected) > kArtKept) releaseArt(i);
}

void AlbumManager::Update() {
    // One neighbour is taken per frame. Once the queue is empty, the busy signal set up in Awake
    // ends.
    if (m_ArtQueue.empty()) return;
    const int32_t index = m_ArtQueue.front();
    m_ArtQueue.erase(m_ArtQueue.begin());
    if (prepareArt) prepareArt(index);
}

void AlbumManager::ValidateCurrentAlbum() {
    PlayerSecret* player = PlayerData();
    for (int32_t i = 0; i < AlbumCount(); ++i) {
        const engine::Ref<AlbumData>& album = listAlbumData[static_cast<size_t>(i)];
        if (album && !album->isDone) {
            currentAlbum = album;
            // The record follows the strip: the first unfinished picture becomes the player's
            // current one, whether that is further on or further back. A save is requested only
            // when the value changes, as this runs on every selection.
            if (player && player->currentAlbum != i) {
                player->currentAlbum = i;
                DataController::RequestSave();
            }
            return;
        }
    }
    // Every picture is done: the count of pictures completed is all of them.
    if (player && player->currentAlbum != AlbumCount()) {
        player->currentAlbum = AlbumCount();
        DataController::RequestSave();
    }
}

void AlbumManager::SetupNextBackPicture() {
    Show(backPictureBtn, currentPictureSelect > 0);
    Show(nextPictureBtn, currentPictureSelect < AlbumCount() - 1);
}

void AlbumManager::OnButtonNextPictureClick() {
    ++currentPictureSelect;
    SetupNextBackPicture();
    ChoseCurrentAlbum();
    // ChoseCurrentAlbum may have clamped the index, so the arrows are set again from the final
    // value: stepping on from index 9 of 10 gives 10, then 9.
    SetupNextBackPicture();
}

void AlbumManager::OnButtonBackPictureClick() {
    --currentPictureSelect;
    SetupNextBackPicture();
    ChoseCurrentAlbum();
    SetupNextBackPicture();
}

// ---- Printing ----

engine::Vector2 AlbumManager::PieceWorld(const AlbumData& album, int32_t piece) const {
    if (piece < 0 || piece >= static_cast<int32_t>(album.listPiece.size())) return {};
    const auto& image = album.listPiece[static_cast<size_t>(piece)].mainImg;
    if (!image) return {};
    const engine::Vector3 p = image->transform()->position();
    return {p.x, p.y};
}

void AlbumManager::OnHoldToPrintButtonClick() {
    PlayerSecret* player = PlayerData();
    // isDone is set by the tile that finishes the picture, so held presses arriving during the
    // mascot's animation stop here and cannot start a second reward.
    if (!player || !currentAlbum || currentAlbum->isDone || player->tileDrawAlbum <= 0) return;
    if (albumState != AlbumState::BUILD) return;
    EventController::RaiseEvent(EventList::Tutorial::COMPLETE_TUTORIAL_ALBUM_P2);
    // DrawPiece has already moved on to the next piece when it returns, so the effects below aim
    // at result.piece and not at the current piece.
    const AlbumData::DrawResult result = currentAlbum->DrawPiece(*player, 1);
    if (result.spent) {
        DataController::RequestSave();
        SpawnTileToPos(PieceWorld(*currentAlbum, result.piece));
    }
    if (result.pieceCompleted) {
        PlayEffectCompletePiece(PieceWorld(*currentAlbum, result.piece));
        // The last piece also completes the picture, which has its own sound below, so the piece
        // sound is left out.
        if (!result.pictureCompleted)
            if (auto* sound = SoundController()) sound->PlaySound("Audio.COMPLETE_PIECE_PICTURE");
    }
    // Tested before the empty ink case, so a tile that both finishes the picture and uses up the
    // ink leads to the chest and not to CONTINUE.
    if (result.pictureCompleted) {
        if (holdPrintScript) holdPrintScript->StopHolding();
        if (auto* confetti = Pool::Get<ConfettiGroup>()) {
            confetti->StopConfetti();
            confetti->ShowConfetti();
        }
        if (auto* sound = SoundController()) sound->PlaySound("Audio.PICTURE_COMPLETE");
        // Picture ids count from 0, while RewardsFor expects a number from 1.
        StartRoutine(MascotTakePicture(currentAlbum->idAlbum + 1));
        // Nothing more to print here until the chest is claimed.
        Show(stageDraw, false);
        Show(currentAlbum->titlePercentageRect, false);
    } else if (player->tileDrawAlbum <= 0) {
        if (holdPrintScript) holdPrintScript->StopHolding();
        SetState(AlbumState::CONTINUE);
    }
    UpdateCurrentTileDraw();
}

engine::Routine AlbumManager::MascotTakePicture(int32_t n) {
    // The idle loop would otherwise replace the take animation at its next timed change.
    StopIdleSequence();
    if (mascotAlbum && mascotAlbum->gameObject()->activeInHierarchy())
        mascotAlbum->SetAnimation(kMascotTake, false);
    // A fixed beat rather than the animation's end, so that a skeleton without the take
    // animation still leads to the chest.
    co_await engine::Wait::Seconds(kMascotTakeSeconds);
    // The view may have been left during the wait, so the idle loop restarts only for a visible
    // mascot. The reward opens either way.
    if (mascotAlbum && mascotAlbum->gameObject()->activeInHierarchy()) StartIdleSequence();
    OpenReward(n);
}

void AlbumManager::OpenReward(int32_t n) {
    if (holdPrintScript) holdPrintScript->StopHolding();
    engine::Ref<AlbumManager> self(this);
    if (!panelReward) {
        // No chest in this scene: pay at once so that the picture still moves on.
        if (PlayerSecret* player = PlayerData())
            for (const Reward& r : RewardsFor(n)) r.PayTo(*player);
        CompletePicture();
        return;
    }
    // The player moves on only when the panel runs this callback, so the record still names the
    // finished picture while the chest is showing.
    panelReward->SetupRewardPanel(
        RewardsFor(n),
        [self] {
            if (self) self->CompletePicture();
        },
        true);
    panelReward->ShowingRewardPanel("");
}

void AlbumManager::CompletePicture() {
    if (PlayerSecret* player = PlayerData()) {
        // Finishing the last of 10 pictures takes the index from 9 to 10, the value that stands
        // for all done, and the cap keeps it from going further.
        player->currentAlbum = std::min(player->currentAlbum + 1, AlbumCount());
        DataController::RequestSave();
    }
    SetState(AlbumState::COMPLETE);
}

// ---- Effects ----

engine::ui::RectTransform* AlbumManager::MakeEffectTile() {
    if (!buildEffectTile || !effectParent || !objExample) return nullptr;
    engine::ui::RectTransform* tile = buildEffectTile(effectParent->transform());
    if (!tile) return nullptr;
    tile->set_anchoredPosition(objExample->anchoredPosition());
    // An inactive tile is a free one: SpawnTileToPos looks for exactly this, so a new tile must be
    // hidden before it is used.
    tile->gameObject()->SetActive(false);
    listEffectImg.emplace_back(tile);
    return tile;
}

void AlbumManager::SpawnTileToPos(engine::Vector2 worldTarget) {
    if (!effectParent || !objExample || !holdToPrintBtn) return;
    engine::Ref<engine::ui::RectTransform> tile;
    for (const auto& copy : listEffectImg)
        if (copy && !copy->gameObject()->activeSelf()) {
            tile = copy;
            break;
        }
    // All tiles are in flight, so the pool grows by one; the new tile stays in the list for later
    // presses.
    if (!tile) tile = engine::Ref<engine::ui::RectTransform>(MakeEffectTile());
    if (!tile) return;
    engine::Transform* t = tile->transform();
    // Clears whatever is still filed under this transform, including an earlier delayed shrink,
    // which could otherwise hide the tile in mid-flight.
    engine::Tweens::Kill(engine::TweenId(t));
    tile->gameObject()->SetActive(true);
    t->set_position(holdToPrintBtn->transform()->position());
    t->set_localScale({0.5f, 0.5f, 1});
    // The target is only two-dimensional, so the tile keeps the depth it takes from the button.
    const engine::Vector3 from = t->position();
    engine::TransformTweens::Scale(t, 1.0f, duration)
        ->SetEase(engine::Ease::InOutBack)
        .SetTarget(t);
    engine::TransformTweens::Move(t, {worldTarget.x, worldTarget.y, from.z}, duration)
        ->SetTarget(t);
    engine::Ref<engine::ui::RectTransform> keep = tile;
    // The shrink starts when the flight ends and lasts a third as long: with a duration of 0.6
    // seconds the tile is hidden, and so free again, after 0.8 seconds.
    engine::Tweens::DelayedCall(duration, [keep, this_duration = duration] {
        if (!keep) return;
        engine::Transform* tt = keep->transform();
        engine::TransformTweens::Scale(tt, 0.0f, this_duration / 3.0f)
            ->OnComplete([keep] {
                if (keep) keep->gameObject()->SetActive(false);
            })
            .SetTarget(tt);
    })->SetTarget(t);
}

void AlbumManager::PlayEffectCompletePiece(engine::Vector2 worldAt) {
    if (!effectCompletePiece) return;
    engine::Transform* t = effectCompletePiece->transform();
    // Only x and y follow the piece; the effect keeps its own depth.
    t->set_position({worldAt.x, worldAt.y, t->position().z});
    effectCompletePiece->SetActive(true);
    for (auto* ps : effectCompletePiece->GetComponentsInChildren<engine::ParticleSystem>())
        ps->Play();
}

}  // namespace Kavro
