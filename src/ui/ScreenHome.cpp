// Home screen set-up, its buttons, the panel slides, the album move-out and the mascot.
#include "ui/ScreenHome.h"

#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/GameConfig.h"
#include "platform/anim/SkeletonComponent.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/time/Wait.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AnchoredMove.h"
#include "ui/BasePopup.h"
#include "ui/GoldGroup.h"
#include "ui/HomeAlbumView.h"
#include "ui/ICityPackPopup.h"
#include "ui/NavigateButton.h"
#include "ui/PopupProfile.h"
#include "ui/SoundController.h"
#include "ui/UIGroup.h"
#include "ui/UiAnalytics.h"

namespace Kavro {

namespace {

// Drives the home screen: Awake wires the buttons, Start hides city packs already owned, records
// where the movable elements rest and hooks Esc, and Show refreshes the content from the player
// record before sliding the panel to the middle. PrepareShowAlbum and BackFromAlbum run through
// the recorded list outwards and back, so it has to be built before the first move. The sideways
// slides go through MoveTo under one tween id, which lets a new slide cancel the old one and lets
// IsTweening report on them.
void Click(_BaseBehaviour& b) {
    if (auto* sound = b.SoundController()) sound->PlaySound("Audio.CLICK_BUTTON");
}

void ShowPopup(UIGroup* ui, ScreenUI* popup) {
    if (ui && popup) ui->ShowScreen(popup);
}

}  // namespace

void ScreenHome::Awake() {
    engine::Ref<ScreenHome> self(this);
    SetEvent(collectionBtn.get(), [self] {
        if (!self) return;
        Click(*self);
        UiAnalytics::ClickButton("Album");
        EventController::RaiseEvent(EventList::Tutorial::COMPLETE_TUTORIAL_ALBUM_P1);
        self->PrepareShowAlbum();
    });
    SetEvent(playBtn.get(), [self] {
        if (!self) return;
        Click(*self);
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    });
    SetEvent(settingButton.get(), [self] {
        if (!self) return;
        Click(*self);
        if (UIGroup* ui = self->UI()) ShowPopup(ui, ui->popupSettingV2.get());
    });
    SetEvent(avatarButton.get(), [self] {
        if (!self) return;
        if (UIGroup* ui = self->UI()) ShowPopup(ui, ui->popupPlayerProfile.get());
    });
    SetEvent(noAdsPackage.get(), [self] {
        if (!self) return;
        if (UIGroup* ui = self->UI()) ShowPopup(ui, ui->popupNoAds.get());
    });
    SetEvent(romeIAPPackBtn.get(), [self] {
        if (!self) return;
        if (UIGroup* ui = self->UI()) {
            // Both city buttons share one popup, so the pack has to be chosen before the popup is
            // shown.
            if (auto* pack = dynamic_cast<ICityPackPopup*>(ui->popupCityPack.get()))
                pack->SetPack(IAPTileAsset::Rome);
            ShowPopup(ui, ui->popupCityPack.get());
        }
    });
    SetEvent(newyorkIAPPackBtn.get(), [self] {
        if (!self) return;
        if (UIGroup* ui = self->UI()) {
            if (auto* pack = dynamic_cast<ICityPackPopup*>(ui->popupCityPack.get()))
                pack->SetPack(IAPTileAsset::US);
            ShowPopup(ui, ui->popupCityPack.get());
        }
    });
    SetEvent(luckyWheelButton.get(), [self] {
        if (!self) return;
        if (UIGroup* ui = self->UI()) ShowPopup(ui, ui->popupLuckyWheel.get());
    });
    SetEvent(shopButton.get(), [self] {
        if (!self) return;
        UIGroup* ui = self->UI();
        if (!ui) return;
        // Through the bar's shop tab: opened as a bare popup, the bar still marked home, so
        // its home tab (and Esc) did nothing and the shop had no way back.
        if (ui->shopButton && ui->shopButton->gameObject()->activeInHierarchy())
            if (auto* nav = ui->shopButton->GetComponent<NavigateButton>()) {
                nav->OnShowScreen();
                return;
            }
        // Fallback for when the bar's shop tab is missing, inactive or has no NavigateButton.
        ShowPopup(ui, ui->popupShop.get());
    });
    if (dailyChallengerBtn) dailyChallengerBtn->gameObject()->SetActive(false);
}

void ScreenHome::Start() {
    // A city pack bought earlier has no button to show.
    if (const PlayerSecret* player = PlayerData()) {
        // The record may hold an entry set to false (not bought).
        auto owned = [player](IAPTileAsset asset) {
            const auto it = player->iapTileAssetsBought.find(asset);
            return it != player->iapTileAssetsBought.end() && it->second;
        };
        if (romeIAPPackBtn && owned(IAPTileAsset::Rome))
            romeIAPPackBtn->gameObject()->SetActive(false);
        if (newyorkIAPPackBtn && owned(IAPTileAsset::US))
            newyorkIAPPackBtn->gameObject()->SetActive(false);
    }
    // Reads the resting positions, so it has to run before anything moves these elements.
    InitMoveOutAnimation();
    if (mascotHome && mascotHome->AnimationState())
        mascotHome->AnimationState()->SetAnimation(0, MASCOT_IDLE, true);
    if (UIGroup* ui = UI())
        if (ui->eventSystem) {
            engine::Ref<ScreenHome> self(this);
            // The event system may outlive this screen, so the listener checks its reference on
            // every call.
            ui->eventSystem->onCancel.AddListener([self] {
                if (!self) return;
                if (self->IsShow && self->IsFocus) {
                    self->AskQuit();
                    return;
                }
                // On the collection or shop panel, Esc goes back home as the bar would.
                UIGroup* group = self->UI();
                ScreenUI* current = NavigateButton::CurrentScreen.get();
                // Home is pressed only when another screen is current, shown and focused and the
                // bar is active. A popup that takes the focus therefore keeps Esc from also
                // changing the panel.
                if (group && group->homeButton && current && current != self.get() &&
                    current->IsShow && current->IsFocus && group->bottomBar &&
                    group->bottomBar->activeSelf())
                    group->homeButton->Press();
            });
        }
}

void ScreenHome::Update() {
    if (!IsShow || !mascotHome) return;
    engine::Vector2 at;
    // Touch comes first; the mouse is read only when no finger is down.
    if (engine::Input::touchCount() > 0) {
        const engine::Touch t = engine::Input::GetTouch(0);
        // Only the first frame of a touch counts. A held or dragged finger would otherwise restart
        // the mascot's reaction on every frame.
        if (t.phase != engine::TouchPhase::Began) return;
        at = t.position;
    } else if (engine::Input::GetMouseButtonDown(0)) {
        at = engine::Input::mousePosition();
    } else {
        return;
    }
    // The raycast depends on the canvas being up to date, so a stale one is refreshed first.
    engine::ui::CanvasUpdater::UpdateIfStale();
    if (engine::ui::CanvasUpdater::Raycast(at) == mascotHome->gameObject()) OnMascotTapped();
}

void ScreenHome::OnDestroy() {
    engine::Tweens::Kill(MOVE_ID);
}

void ScreenHome::OnMascotTapped() {
    if (!mascotHome || !mascotHome->AnimationState()) return;
    mascotHome->AnimationState()->SetAnimation(0, MASCOT_TAPPED, false);
    // Queued on the same track as the reaction, which plays once, so the mascot falls back to its
    // looping idle. A further tap replaces whatever is playing with a new reaction.
    mascotHome->AnimationState()->AddAnimation(0, MASCOT_IDLE, true, 0);
}

void ScreenHome::AskQuit() {
    if (UIGroup* ui = UI()) ShowPopup(ui, ui->popupQuitGame.get());
}

void ScreenHome::Show() {
    // Content is refreshed before the base class shows the screen, so old values do not appear
    // first.
    SetupUIHome();
    ScreenUI::Show();
    CheckShowNoAdsPack();
    // Brings the panel back from the side and, through MoveTo, kills a slide still under way that
    // was going to hide this screen at its end.
    MoveMiddle();
}

bool ScreenHome::IsTweening() {
    return engine::Tweens::IsTweening(MOVE_ID);
}

// Without a player record or config nothing is touched and the widgets keep their last state.
void ScreenHome::SetupUIHome() {
    const PlayerSecret* player = PlayerData();
    const GameConfig* config = Config();
    if (!player || !config) return;
    // The wheel appears on the threshold level itself: with levelShowDailySpin at 5, level 4 hides
    // it and level 5 shows it.
    if (luckyWheelButton)
        luckyWheelButton->gameObject()->SetActive(player->level >= config->levelShowDailySpin);
    if (dailyChallengerBtn) dailyChallengerBtn->gameObject()->SetActive(false);
    if (noAdsPackage) noAdsPackage->gameObject()->SetActive(!player->isNoAds);
    if (goldGroup) goldGroup->UpdateGold();
    if (currentLevelBtnTMP) currentLevelBtnTMP->text = "Level " + std::to_string(player->level);
    UpdatePlayerProfile();
    SettingUILuckyWheel();
    SetupNotiCollection();
    if (albumManager) {
        albumManager->gameObject()->SetActive(true);
        albumManager->ShowAlbumOnHome();
    }
    const Kavro::Game* game = Game();
    if (rightGroups) rightGroups->gameObject()->SetActive(game && game->activeIAP);
}

// Opens the no-ads offer by pressing its button, so it takes the same path as a tap. The level
// test is strict, unlike the wheel's: with levelShowNoAdsPackage at 5 the offer first comes at
// level 6. Session 1 is left out, as is a player who has no ads already.
void ScreenHome::CheckShowNoAdsPack() {
    const PlayerSecret* player = PlayerData();
    const GameConfig* config = Config();
    if (!player || !config || !noAdsPackage) return;
    if (player->level > config->levelShowNoAdsPackage && player->session != 1 &&
        player->requiredShowNoAdsPack && !player->isNoAds)
        noAdsPackage->Press();
}

void ScreenHome::SettingUILuckyWheel() {
    const PlayerSecret* player = PlayerData();
    const GameConfig* config = Config();
    if (!player || !config) return;
    // The badge shows while spins remain: with a maximum of 3, it is on after 2 spins and off
    // after 3.
    if (notiLuckyWheelImage)
        notiLuckyWheelImage->gameObject()->SetActive(player->timesSpinLuckyWheel <
                                                     config->maxSpinWheelDay);
    std::string countdown;
    // Fills the string passed in. The label is a snapshot taken on each call of this method.
    player->GetEndTimeDay(countdown);
    if (timeNextLuckyWheelTMP) timeNextLuckyWheelTMP->text = countdown;
}

void ScreenHome::SetupNotiCollection() {
    const PlayerSecret* player = PlayerData();
    if (!player || !notiCollectionImg) return;
    // Without an album manager the count is 0, which keeps the badge off for any currentAlbum from
    // 0 up.
    const int32_t albums = albumManager ? albumManager->AlbumCount() : 0;
    // Needs both tiles to draw and an album left to fill. With 3 albums, currentAlbum 2 can show
    // the badge and 3 cannot.
    notiCollectionImg->gameObject()->SetActive(player->tileDrawAlbum > 0 &&
                                               player->currentAlbum < albums);
}

void ScreenHome::UpdatePlayerProfile() {
    UIGroup* ui = UI();
    if (!ui || !iconPlayerProfile) return;
    // The popup is held by its base type, so the cast gives access to the icon lookup and skips
    // the update if it is another kind.
    if (auto* profile = dynamic_cast<PopupProfile*>(ui->popupPlayerProfile.get()))
        iconPlayerProfile->sprite = profile->UpdatePlayerDataIcon();
}

void ScreenHome::InitMoveOutAnimation() {
    // Builds the list once. A second pass would add each element twice and could record a moved
    // position as its resting one.
    if (m_MoveOutBuilt) return;
    m_MoveOutBuilt = true;
    auto add = [this](engine::ui::RectTransform* rect, HomeElementMoveDir dir) {
        // Elements missing from the scene are skipped. The position stored here is the one
        // BackFromAlbum returns to.
        if (rect) listHomeMoveOut.push_back({engine::Ref(rect), dir, rect->anchoredPosition()});
    };
    auto rectOf = [](engine::Component* c) {
        return c ? c->GetComponent<engine::ui::RectTransform>() : nullptr;
    };
    add(rectOf(avatarButton.get()), HomeElementMoveDir::LEFT);
    add(leftGroups.get(), HomeElementMoveDir::LEFT);
    add(rectOf(mascotHome.get()), HomeElementMoveDir::LEFT);
    add(rectOf(settingButton.get()), HomeElementMoveDir::RIGHT);
    add(rectOf(goldGroup.get()), HomeElementMoveDir::RIGHT);
    add(right.get(), HomeElementMoveDir::RIGHT);
    add(centerGroups.get(), HomeElementMoveDir::DOWN);
    add(rectOf(playBtn.get()), HomeElementMoveDir::DOWN);
    UIGroup* ui = UI();
    if (ui && ui->bottomBar)
        add(ui->bottomBar->GetComponent<engine::ui::RectTransform>(), HomeElementMoveDir::DOWN);
    const Kavro::Game* game = Game();
    // The right-hand group joins only when purchases are active, the same condition under which
    // SetupUIHome shows it.
    if (game && game->activeIAP) add(rightGroups.get(), HomeElementMoveDir::RIGHT);
}

void ScreenHome::PrepareShowAlbum() {
    for (const HomeMoveOutAnimation& entry : listHomeMoveOut)
        if (entry.target)
            AnchoredMove::To(entry.target.get(), entry.Destination(), MOVE_TIME,
                             engine::Ease::InQuad);
    if (backGround) engine::TransformTweens::Scale(backGround->transform(), 1.6f, MOVE_TIME);
    if (albumManager) albumManager->ShowCollection();
}

void ScreenHome::BackFromAlbum() {
    // The album visit may have used up tiles or finished an album, so the badge is worked out
    // again.
    SetupNotiCollection();
    for (const HomeMoveOutAnimation& entry : listHomeMoveOut)
        if (entry.target)
            AnchoredMove::To(entry.target.get(), entry.defaultPos, MOVE_TIME, engine::Ease::InQuad);
    if (backGround) engine::TransformTweens::Scale(backGround->transform(), 1.0f, MOVE_TIME);
}

void ScreenHome::HideNoAdsButton() {
    if (noAdsPackage) noAdsPackage->gameObject()->SetActive(false);
}

void ScreenHome::HideRomePackButton() {
    HidePackButton(romeIAPPackBtn.get());
}

void ScreenHome::HideNewyorkPackButton() {
    HidePackButton(newyorkIAPPackBtn.get());
}

void ScreenHome::HidePackButton(engine::ui::Button* button) {
    if (!button) return;
    // One pending hide is kept at a time: a new request stops the earlier routine before starting
    // its own.
    if (m_PendingHide) StopRoutine(*m_PendingHide);
    m_PendingHide = StartRoutine(HidePackButtonLater(engine::Ref(button)));
}

// Holds the button until the purchase popup has closed and half a second has passed, so the
// shrinking can be seen. With no such popup only the half second applies.
engine::Routine ScreenHome::HidePackButtonLater(engine::Ref<engine::ui::Button> button) {
    UIGroup* ui = UI();
    while (ui && ui->popupPurchaseSuccess &&
           ui->popupPurchaseSuccess->gameObject()->activeInHierarchy())
        co_await engine::Wait::NextFrame();
    co_await engine::Wait::Seconds(0.5f);
    // The button may have been destroyed during the waits.
    if (!button) co_return;
    const std::string id = button->gameObject()->name();
    auto shrink = engine::TransformTweens::Scale(button->transform(), 0.0f, MOVE_TIME);
    shrink->SetId(id);
    shrink->SetEase(engine::Ease::InBack);
    // Deactivated only at the end, since doing it earlier would cut the shrink short.
    shrink->OnComplete([button] {
        if (button) button->gameObject()->SetActive(false);
    });
}

// Measures the panel's parent, not the panel, and falls back to 1080 when there is no panel or no
// parent rect.
float ScreenHome::ScreenWidth() const {
    auto* rect = mainPanel ? mainPanel->transform()->parent() : nullptr;
    auto* parentRect =
        rect ? rect->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    return parentRect ? parentRect->rect().width : 1080.0f;
}

// The one route for sideways slides. Killing the running slide first leaves a single tween in
// charge of the panel, so a fast change of direction does not leave two pulling against each
// other.
void ScreenHome::MoveTo(float x, bool hideAtEnd, std::function<void()> onComplete) {
    engine::Tweens::Kill(MOVE_ID);
    if (!mainPanel) {
        // With no panel to move, the callback still runs, so a caller waiting for the slide can go
        // on.
        if (onComplete) onComplete();
        return;
    }
    engine::Ref<ScreenHome> self(this);
    auto slide = AnchoredMove::To(mainPanel.get(), {x, 0.0f}, MOVE_TIME, engine::Ease::InQuad);
    slide->SetId(MOVE_ID);
    slide->OnComplete([self, hideAtEnd, onComplete] {
        // Names the base version outright, so an override of Hide is not called. The screen is
        // hidden before the caller's callback runs.
        if (self && hideAtEnd) self->ScreenUI::Hide();
        if (onComplete) onComplete();
        engine::Tweens::Kill(MOVE_ID);
    });
}

void ScreenHome::MoveLeft(std::function<void()> onComplete) {
    // On a parent 1080 wide the target is -0.97 * 1080 = -1047.6, so the panel stops 32.4 units
    // short of a full width.
    MoveTo(-SIDE_SHARE * ScreenWidth(), true, std::move(onComplete));
}

void ScreenHome::MoveRight(std::function<void()> onComplete) {
    MoveTo(SIDE_SHARE * ScreenWidth(), true, std::move(onComplete));
}

// Unlike the two side moves, this one leaves the screen shown when it ends.
void ScreenHome::MoveMiddle(std::function<void()> onComplete) {
    MoveTo(0.0f, false, std::move(onComplete));
}

// Jumps there without a tween, so that a following MoveMiddle slides the panel in from the left.
void ScreenHome::SetPosLeft() {
    if (mainPanel) mainPanel->set_anchoredPosition({-SIDE_SHARE * ScreenWidth(), 0.0f});
}

void ScreenHome::SetPosRight() {
    if (mainPanel) mainPanel->set_anchoredPosition({SIDE_SHARE * ScreenWidth(), 0.0f});
}

}  // namespace Kavro
