// The win screen's flow: banner, wheel, payout, next level.
#include "ui/ScreenLevelWin.h"

#include <string>

#include "anim/SpineAnimOT.h"
#include "board/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/GameConfig.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/time/Wait.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ServicesController.h"
#include "ui/ConfettiGroup.h"
#include "ui/GoldGroup.h"
#include "ui/MultiplierWheel.h"
#include "ui/ScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"
#include "ui/UiAnalytics.h"
#include "ui/WinPayout.h"

namespace Kavro {

// Takes the player from the win banner to the coin payout and on to the next level or home. Show
// prepares the reward and starts a routine that swaps the banner for the reward panel, while
// LateUpdate keeps valueBonus in step with the wheel. Both buttons stop the wheel and end in
// ActionCompletePopup, which pays finalCoinBonus. Three flags, reset for each win, keep the
// payout, the ad request and the panel from happening twice.
int32_t ScreenLevelWin::finalCoinBonus() const {
    return WinPayout::FinalCoinBonus(valueBonus, endLevelGoldGet);
}

void ScreenLevelWin::Awake() {
    engine::Ref<ScreenLevelWin> self(this);
    SetEvent(getX3Btn.get(), [self] {
        if (self) self->OnAdsGetx3Gold();
    });
    SetEvent(noThanksBtn.get(), [self] {
        if (self) self->OnNoThanksButtonClick();
    });
}

void ScreenLevelWin::Show() {
    // Setup runs before the base Show, which returns early if the screen already shows. It
    // switches the object on but leaves IsShow alone, so the base still runs its effect and
    // events.
    SetupUIWin();
    ScreenUI::Show();
}

void ScreenLevelWin::SetupUIWin() {
    GameConfig* config = Config();
    PlayerSecret* player = PlayerData();
    GamePlayGroup* board = GamePlay();
    const int tilesLeft = board ? static_cast<int>(board->deckDomino.size()) : 0;
    endLevelGoldGet = config ? WinPayout::EndLevelGold(config->coinRewardEndGame,
                                                       config->coinPerTileOnDeck, tilesLeft)
                             : 0;
    // The label names the level below player->level: with level 6 stored it reads "Level 5".
    const int won = player ? player->level - 1 : 0;
    if (currentLevelTMP) currentLevelTMP->text = "Level " + std::to_string(won);
    if (baseCoinGetTMP) baseCoinGetTMP->text = "x" + std::to_string(endLevelGoldGet);
    if (goldGroup) goldGroup->UpdateGold();
    SetActive(iapPackedObj.get(), false);
    SetActive(objPopup.get(), false);
    SetActive(objWinAnim.get(), true);
    m_Claimed = false;
    m_WaitingForAd = false;
    m_PanelShown = false;
    // Cleared so that no multiplier of an earlier win carries over; LateUpdate fills it from the
    // wheel.
    valueBonus = 0.0f;
    if (animWheel) animWheel->Play();
    if (winBanner) winBanner->SetAnimation("start", false, nullptr, nullptr);
    // A banner routine left from an earlier show could otherwise open this win's panel too soon.
    StopAllRoutines();
    // The routine belongs to this screen, which is inactive until its base Show: start it
    // once the object is on.
    gameObject()->SetActive(true);
    StartRoutine(BannerThenReward());
}

// Plays the closing animation after 3 seconds and opens the panel from its callback. Two seconds
// later, at 5 in all, the panel opens anyway if the callback has not come; with no banner that is
// the only way it opens.
engine::Routine ScreenLevelWin::BannerThenReward() {
    co_await engine::Wait::Seconds(BANNER_SECONDS);
    engine::Ref<ScreenLevelWin> self(this);
    if (winBanner) {
        winBanner->SetAnimation(
            "end", false,
            [self] {
                if (self) self->ShowRewardPanel();
            },
            nullptr);
    }
    // A banner without its closing animation must not strand the player on this screen.
    co_await engine::Wait::Seconds(BANNER_END_LIMIT);
    if (!m_PanelShown) {
        if (winBanner) engine::Log::Warning("Win banner did not finish \"end\"; reward shown");
        ShowRewardPanel();
    }
}

// Can be reached from the banner callback and from the time limit. m_PanelShown lets only the
// first through, and the IsShow test drops a call that comes after the screen was hidden.
void ScreenLevelWin::ShowRewardPanel() {
    if (!IsShow || !objPopup || m_PanelShown) return;
    m_PanelShown = true;
    engine::Transform* t = objPopup->transform();
    // Zeroed before the object is switched on, so the panel is not drawn at full size ahead of its
    // growth.
    t->set_localScale({0.0f, 0.0f, 0.0f});
    objPopup->SetActive(true);
    auto grow = engine::TransformTweens::Scale(t, 1.0f, 0.25f);
    grow->SetEase(engine::Ease::OutBack);
    ServicesController* services = Services();
    GameConfig* config = Config();
    if (services && config) {
        const bool shown = services->ShowFullAdsWithTime(config->GetTimeDelayShowInterAds(),
                                                         nullptr, nullptr, "LEVEL_WIN");
        if (shown) UiAnalytics::InterPlacement("LEVEL_WIN");
    }
}

void ScreenLevelWin::LateUpdate() {
    if (!animWheel || !animWheel->IsRunning()) return;
    // The label grown the most is the selection; between two steps none is grown and the last
    // selection holds.
    size_t picked = lstTxtBonusReward.size();
    // The small margin keeps rounding near 1.0 from counting as growth. With scales 1.0, 1.2 and
    // 1.1 index 1 wins; on a tie the earlier label stays, as the test is strict.
    float most = 1.0f + 1e-5f;
    // Bounded by both lists, so picked is also a valid index into lstBonusValue.
    for (size_t i = 0; i < lstTxtBonusReward.size() && i < lstBonusValue.size(); ++i) {
        engine::ui::Text* label = lstTxtBonusReward[i].get();
        if (!label) continue;
        const float scale = label->transform()->localScale().x;
        if (scale > most) {
            most = scale;
            picked = i;
        }
    }
    if (picked == lstTxtBonusReward.size()) return;
    valueBonus = lstBonusValue[picked];
    for (size_t i = 0; i < lstTxtBonusReward.size(); ++i)
        if (engine::ui::Text* label = lstTxtBonusReward[i].get())
            label->color = i == picked ? wheelPickColor : wheelPlainColor;
    if (baseCoinGetTMP) baseCoinGetTMP->text = std::to_string(finalCoinBonus());
}

// The multiplier is whatever the wheel had selected, not a fixed three. The wheel stops first,
// which also stops LateUpdate from changing valueBonus while the ad is up.
void ScreenLevelWin::OnAdsGetx3Gold() {
    if (m_Claimed || m_WaitingForAd) return;
    if (animWheel) animWheel->Stop();
    ServicesController* services = Services();
    if (!services) return;
    m_WaitingForAd = true;
    engine::Ref<ScreenLevelWin> self(this);
    // Without a ready ad nothing calls back: the toast shows and both buttons stay usable.
    services->ShowRewardAds(
        [self] {
            // The other button does not look at m_WaitingForAd, so it may have taken the reward
            // before the ad calls back.
            if (!self || self->m_Claimed) return;
            self->m_Claimed = true;
            if (self->baseCoinGetTMP)
                self->baseCoinGetTMP->text = "X" + std::to_string(self->finalCoinBonus());
            self->StartRoutine(self->LeaveAfterAd());
        },
        nullptr, true);
    if (!services->IsRewardLoaded()) m_WaitingForAd = false;
}

engine::Routine ScreenLevelWin::LeaveAfterAd() {
    co_await engine::Wait::Seconds(0.5f);
    ActionCompletePopup();
}

// Pays the plain reward: the multiplier is set to 1 before the payout reads it, so 40 coins stay
// 40 even if the wheel stood on 3.
void ScreenLevelWin::OnNoThanksButtonClick() {
    if (m_Claimed) return;
    m_Claimed = true;
    if (animWheel) animWheel->Stop();
    valueBonus = 1.0f;
    ActionCompletePopup();
}

// Without player data or config it returns before paying and leaves the screen up. Otherwise the
// gold is added first, so that player->gold is already the new total when it goes to the coin
// effect.
void ScreenLevelWin::ActionCompletePopup() {
    PlayerSecret* player = PlayerData();
    GameConfig* config = Config();
    UIGroup* ui = UI();
    if (!player || !config) return;
    const int32_t paid = finalCoinBonus();
    player->AddGold(paid);
    engine::Ref<ScreenLevelWin> self(this);
    auto refresh = [self] {
        if (self && self->goldGroup) self->goldGroup->UpdateGold();
    };
    ScreenUI* home = ui ? ui->ScreenHome() : nullptr;
    // With levelBackHome at 5, a player now on level 4 goes straight into the next game and one on
    // level 5 goes home. The else branch may use ui unchecked, because a home screen can only have
    // come from it.
    if (player->level < config->levelBackHome || !home) {
        if (!home) engine::Log::Warning("the scene has no home screen: the next level starts");
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME, EventParam());
        if (ui)
            if (auto* inGame = ui->ScreenInGame())
                if (inGame->topBarGoldGroup)
                    inGame->topBarGoldGroup->EffectCoinClaim(defaultGoldPos, paid, player->gold,
                                                             refresh);
    } else {
        ui->ShowScreen(home);
        ui->HideScreen(ui->ScreenInGame(), false);
        if (GoldGroup* gold = home->GetComponentInChildren<GoldGroup>(true))
            gold->EffectCoinClaim(defaultGoldPos, paid, player->gold, refresh);
        // The first return home with the wheel unlocked opens it for the player.
        if (player->level == config->levelShowDailySpin)
            if (auto* homeScreen = dynamic_cast<ScreenHome*>(home))
                if (homeScreen->luckyWheelButton) homeScreen->luckyWheelButton->onClick.Invoke();
        if (player->level == config->levelShowTutorialAlbum && !player->passTutorialAlbumHome)
            EventController::RaiseEvent(EventList::Tutorial::TUTORIAL_ALBUM, EventParam());
    }
    EventController::RaiseEvent(EventList::Service::CHECK_SHOW_BANNER_ADS, EventParam());
    if (ui)
        ui->HideScreen(this, true);
    else
        Hide();
    if (auto* confetti = Pool::Get<ConfettiGroup>()) confetti->StopConfetti();
}

}  // namespace Kavro
