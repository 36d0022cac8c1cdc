// The in-game overlay: helper buttons, streak bar, reward icons.
#include "ui/ScreenInGame.h"

#include <string>
#include <vector>

#include "anim/SpineAnimOT.h"
#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "board/UndoGroup.h"
#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "meta/BonusDataReward.h"
#include "meta/StreakRewardHolder.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BasePopup.h"
#include "ui/EffectHelperClaim.h"
#include "ui/GoldGroup.h"
#include "ui/SoundController.h"
#include "ui/UIGroup.h"
#include "ui/UiAnalytics.h"

namespace Kavro {

namespace {

// Runs the overlay of a level. Most buttons only raise a game event for the board to act on, while
// this class keeps the counters, the streak bar and the reward icons in step with the player
// record. Show sets everything up before the screen appears; later changes come in through
// UpdateHelper, SetStatusAddTileHelper and the streak methods. Whenever helper buttons appear or
// vanish, SpreadHelpers has to run again to centre the row. Reward animations end in a callback
// that refreshes the numbers.
void Raise(std::string_view name) {
    EventController::RaiseEvent(name, EventParam());
}

// Grows an object into view. Earlier tweens on its transform are killed first so they cannot fight
// over the scale, and the scale is zeroed before activation so the object does not flash at full
// size.
void ScaleFromZero(engine::GameObject* object, float time, engine::Ease ease) {
    if (!object) return;
    engine::Tweens::Kill(object->transform());
    object->transform()->set_localScale({0.0f, 0.0f, 0.0f});
    object->SetActive(true);
    auto grow = engine::TransformTweens::Scale(object->transform(), 1.0f, time);
    grow->SetEase(ease);
}

// Gives the middle of a rect in world space wherever its pivot is, by averaging two opposite
// corners: (100, 50) and (300, 150) give (200, 100). Without a rect it uses the transform's
// position, and without a component the zero vector.
engine::Vector3 CentreOf(engine::Component* c) {
    auto* rect = c ? c->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return c ? c->transform()->position() : engine::Vector3{};
    const auto corners = rect->GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void ScreenInGame::Awake() {
    SetEvent(btnRestart.get(), [] {
        Raise(EventList::GamePlay::END_LEVEL_ADS);
        UiAnalytics::ClickReplay();
    });
    SetEvent(btnLevelWin.get(), [] { Raise(EventList::GamePlay::LEVEL_WIN); });
    SetEvent(btnLevelLose.get(), [] { Raise(EventList::GamePlay::LEVEL_LOSE); });
    engine::Ref<ScreenInGame> self(this);
    SetEvent(addTitleHelper.get(), [] { Raise(EventList::GamePlay::ADD_TILE_HELPER); });
    SetEvent(goldTileHelper.get(), [self] {
        if (self) self->OnGoldTileHelperClick();
    });
    SetEvent(undoHelper.get(), [] { Raise(EventList::GamePlay::UNDO_HELPER); });
    if (helperClaimGroup) {
        // The add-tile reward's tiles land on the last deck tile, seen through the board
        // camera, or on the add-tile button once the deck has run out.
        helperClaimGroup->deckTarget = [self]() -> engine::Vector2 {
            // The target is worked out when asked for, possibly after the screen is gone; the
            // result is then the zero point.
            if (!self || !self->helperClaimGroup) return {};
            EffectHelperClaim* claim = self->helperClaimGroup.get();
            GamePlayGroup* board = self->GamePlay();
            auto* rect = claim->GetComponent<engine::ui::RectTransform>();
            if (board && board->mainCamera && !board->deckDomino.empty() && rect &&
                board->deckDomino.back()) {
                const engine::Vector3 screen = board->mainCamera->WorldToScreenPoint(
                    board->deckDomino.back()->transform()->position());
                // Goes from board world to screen pixels, then into the claim effect's local
                // space. This step takes the canvas's world units to be screen pixels.
                const engine::Vector3 local =
                    rect->cachedWorldInverse().MultiplyPoint3x4({screen.x, screen.y, 0.0f});
                return {local.x, local.y};
            }
            return claim->SpaceOf(CentreOf(self->addTitleHelper.get()));
        };
    }
    SetEvent(btnBack.get(), [self] {
        if (!self) return;
        if (auto* sound = self->SoundController()) sound->PlaySound("Audio.CLICK_BUTTON");
        if (UIGroup* ui = self->UI())
            if (ui->popupSettingInGame) ui->popupSettingInGame->Show();
    });
}

void ScreenInGame::Show() {
    // Runs before the base class shows the screen, so the last level's state is not seen.
    SetupUIInGame();
    ScreenUI::Show();
}

void ScreenInGame::SetLevel(int level) {
    if (txtLevel) txtLevel->text = std::to_string(level);
}

void ScreenInGame::SetGoldTopBar() {
    if (topBarGoldGroup) topBarGoldGroup->UpdateGold();
}

void ScreenInGame::SetupUIInGame() {
    SetGoldTopBar();
    // The add-tile button starts each set-up hidden, so a later call with true can make it grow
    // in.
    SetStatusAddTileHelper(false);
    if (goldTileHelper) ScaleFromZero(goldTileHelper->gameObject(), 1.0f, engine::Ease::OutBack);
    UpdateHelper();
    UpdateStreakRewardImage(true);
    SetupBonusStreakBar(0);
    PlayerSecret* player = PlayerData();
    const bool later = player && player->level > 1;
    // Has to come after ScaleFromZero, which activates the gold-tile button; the other way round,
    // the button would stay visible on level 1.
    if (goldTileHelper) goldTileHelper->gameObject()->SetActive(later);
    if (undoHelper) undoHelper->gameObject()->SetActive(later);
    // Last, because it lays out only the buttons that are active by now.
    SpreadHelpers();
}

void ScreenInGame::UpdateHelper() {
    if (PlayerSecret* player = PlayerData()) {
        if (goldTileHelperCountTMP)
            goldTileHelperCountTMP->text = std::to_string(player->goldTileHelperCount);
        if (addTileHelperCountTMP)
            addTileHelperCountTMP->text = std::to_string(player->addTileHelperCount);
        if (undoHelperCountTMP) undoHelperCountTMP->text = std::to_string(player->undoHelperCount);
    }
    if (undoHelper) {
        UndoGroup* undo = UndoGroups();
        // Undo can be pressed only when there is a move to take back; without an undo group it
        // stays disabled.
        undoHelper->interactable = undo && undo->canUndo();
    }
    SetGoldTopBar();
}

void ScreenInGame::SetStatusAddTileHelper(bool stt) {
    if (!addTitleHelper) return;
    engine::GameObject* button = addTitleHelper->gameObject();
    PlayerSecret* player = PlayerData();
    // Below level 2, or with no player record, the button stays hidden even when asked to show.
    if (!player || player->level < 2 || !stt) {
        button->SetActive(false);
        SpreadHelpers();
        return;
    }
    // Already showing: returning here keeps repeated calls from replaying the grow animation.
    if (button->activeSelf()) return;
    ScaleFromZero(button, 0.5f, engine::Ease::OutQuad);
    SpreadHelpers();
}

// Centres the active helper buttons around x = 0, in the order undo, add tile, gold tile, and
// leaves their height alone. With a spacing of 200, three buttons land at -200, 0 and 200, and two
// at -100 and 100.
void ScreenInGame::SpreadHelpers() {
    std::vector<engine::ui::RectTransform*> shown;
    for (engine::ui::Button* b : {undoHelper.get(), addTitleHelper.get(), goldTileHelper.get()})
        if (b && b->gameObject()->activeSelf())
            if (auto* rect = b->GetComponent<engine::ui::RectTransform>()) shown.push_back(rect);
    // Also protects the next line: size() is unsigned, so 0 - 1 would wrap to a huge number.
    if (shown.empty()) return;
    const float first = -0.5f * helperSpacing * static_cast<float>(shown.size() - 1);
    for (size_t i = 0; i < shown.size(); ++i) {
        engine::Vector2 at = shown[i]->anchoredPosition();
        at.x = first + helperSpacing * static_cast<float>(i);
        shown[i]->set_anchoredPosition(at);
    }
}

// Slots below the streak are filled and show their animation. With a streak of 2, slots 0 and 1
// are filled, and slot 2 is empty with its animation hidden but primed for the next step.
void ScreenInGame::SetupBonusStreakBar(int currentStreak) {
    for (size_t i = 0; i < listStreakBonusImg.size(); ++i) {
        engine::ui::Image* slot = listStreakBonusImg[i].get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        slot->sprite = index < currentStreak ? fillStreakBonus : emptyStreakBonus;
        // The argument includes inactive children; without it, an animation hidden by an earlier
        // call could not be found again.
        SpineAnimOT* anim = slot->GetComponentInChildren<SpineAnimOT>(true);
        if (!anim) continue;
        anim->gameObject()->SetActive(index < currentStreak);
        if (index == currentStreak) {
            // Primed now, so it plays from its start when the slot is next shown.
            anim->ResetAnim();
            anim->SetAnimation("Streak_Stack", false, nullptr, nullptr);
        }
    }
}

void ScreenInGame::UpdateStreakRewardImage(bool isUiSetup) {
    GamePlayGroup* board = GamePlay();
    PlayerSecret* player = PlayerData();
    if (!board || !player) return;
    const BonusDataReward current = board->GetRewardType(player->currentStreakCount);
    // The saturating add keeps the look-ahead from overflowing when the streak is at its largest
    // value.
    const BonusDataReward next = board->GetRewardType(SaturatingAdd(player->currentStreakCount, 1));
    if (nextRewardImage) nextRewardImage->HideRewardImage();
    if (!isUiSetup && streakRewardAnim) {
        streakRewardAnim->gameObject()->SetActive(true);
        streakRewardAnim->ResetAnim();
        streakRewardAnim->SetAnimation("Streak_Reward", false, nullptr, nullptr);
    }
    engine::Ref<ScreenInGame> self(this);
    // Shows the upcoming reward once the current one has finished its own display. During set-up
    // isUiSetup is true, and the animate flag passed on is false.
    auto showNext = [self, next, isUiSetup] {
        if (!self) return;
        if (self->nextRewardImage)
            self->nextRewardImage->SetRewardImage(next, !isUiSetup, false, {}, nullptr);
        if (self->streakRewardAnim) self->streakRewardAnim->gameObject()->SetActive(false);
    };
    // With no current icon to wait for, the next reward is shown straight away.
    if (!currentRewardImage) {
        showNext();
        return;
    }
    const engine::Vector3 from =
        nextRewardImage ? CentreOf(nextRewardImage.get()) : engine::Vector3{};
    currentRewardImage->SetRewardImage(current, !isUiSetup, true, from, showNext);
}

// A press is ignored while the button's punch is still running, or while the held tile is already
// gold, so no second request is raised.
void ScreenInGame::OnGoldTileHelperClick() {
    if (_goldTileHelperUsed) return;
    GamePlayGroup* board = GamePlay();
    if (board && board->titleHolding && board->titleHolding->type == Domino::Type::Gold) return;
    Raise(EventList::GamePlay::GOLD_TILE_HELPER);
    ShowSelectGoldTileHelperAnim();
}

void ScreenInGame::ShowSelectGoldTileHelperAnim() {
    if (_goldTileHelperUsed || !goldTileHelper) return;
    _goldTileHelperUsed = true;
    engine::Transform* t = goldTileHelper->transform();
    engine::Tweens::Kill(t);
    // A killed grow or punch may have left the button at an odd scale, so the new punch starts
    // from full size.
    t->set_localScale({1.0f, 1.0f, 1.0f});
    engine::Ref<ScreenInGame> self(this);
    auto punch = engine::TransformTweens::PunchScale(t, {0.25f, 0.25f, 0.25f}, 0.25f, 1, 1.0f);
    // Released on kill, so a punch cut short by another tween's start also frees the button.
    punch->OnKill([self] {
        if (self) self->_goldTileHelperUsed = false;
    });
}

// Null means the reward has no helper button; AddHelperFromStreakAnim then skips its flight.
engine::ui::Button* ScreenInGame::HelperButton(BonusDataReward rewardType) {
    switch (rewardType) {
        case BonusDataReward::GoldTileHelper:
            return goldTileHelper.get();
        case BonusDataReward::AddTileHelper:
            return addTitleHelper.get();
        case BonusDataReward::UndoHelper:
            return undoHelper.get();
        default:
            return nullptr;
    }
}

void ScreenInGame::AddGoldFromStreakAnim(int amount) {
    const PlayerSecret* player = PlayerData();
    if (!topBarGoldGroup || !player) return;
    engine::Ref<ScreenInGame> self(this);
    // Coins start at the current reward icon, or at the gold bar itself when there is no icon.
    const engine::Vector3 from =
        currentRewardImage ? CentreOf(currentRewardImage.get()) : CentreOf(topBarGoldGroup.get());
    topBarGoldGroup->EffectCoinClaimFromUiPoint(from, amount, player->gold, [self] {
        if (self) self->SetGoldTopBar();
    });
}

void ScreenInGame::AddHelperFromStreakAnim(BonusDataReward rewardType, bool hideOnDone,
                                           std::function<void()> onComplete) {
    engine::ui::Button* target = HelperButton(rewardType);
    engine::Ref<ScreenInGame> self(this);
    // The caller's callback runs before the refresh, so any counts it changes are in the numbers
    // shown.
    auto finish = [self, onComplete] {
        if (onComplete) onComplete();
        if (self) self->UpdateHelper();
    };
    // Missing parts skip the animation but still finish, so the caller is not left waiting.
    if (!target || !helperClaimGroup || !currentRewardImage) {
        finish();
        return;
    }
    // Both ends are converted into the claim group's own space, in which the effect moves.
    const engine::Vector2 from = helperClaimGroup->SpaceOf(CentreOf(currentRewardImage.get()));
    const engine::Vector2 to = helperClaimGroup->SpaceOf(CentreOf(target));
    engine::Ref<engine::ui::Button> button(target);
    helperClaimGroup->SpawnEffect(rewardType, from, to, [button, hideOnDone, finish] {
        if (!button) {
            finish();
            return;
        }
        engine::Transform* t = button->transform();
        auto up = engine::TransformTweens::Scale(t, 1.25f, 0.25f);
        // The button swells to 1.25 in 0.25 s, then takes 0.15 s to return to 1, or to shrink to 0
        // if it is to be hidden.
        auto settle = engine::TransformTweens::Scale(t, hideOnDone ? 0.0f : 1.0f, 0.15f);
        settle->SetEase(engine::Ease::OutBack);
        auto sequence = engine::Tweens::Sequence();
        // Ties the sequence to the transform, so that a kill on that transform, as in
        // ScaleFromZero, can find it.
        sequence->SetTarget(t);
        sequence->Append(up).Append(settle);
        sequence->OnComplete([button, hideOnDone, finish] {
            if (button && hideOnDone) button->gameObject()->SetActive(false);
            finish();
        });
    });
}

}  // namespace Kavro
