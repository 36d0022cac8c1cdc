// The hub between levels: the play button with the next level, gold, the profile picture, the
// album, the lucky wheel with its countdown, the purchase offers, and a mascot that reacts to
// taps. Its main panel slides aside when the bottom bar opens the collection or the shop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "ui/HomeMoveOutAnimation.h"
#include "ui/ScreenUI.h"

namespace engine {
class GameObject;
class SkeletonComponent;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
class RectTransform;
}  // namespace engine::ui

namespace Kavro {

class GoldGroup;
class HomeAlbumView;

class ScreenHome : public ScreenUI {
public:
    static constexpr const char* MOVE_ID = "moveHomeScreen";
    static constexpr float MOVE_TIME = 0.3f;
    // How far the panel slides aside, as a share of the screen width.
    static constexpr float SIDE_SHARE = 0.97f;
    static constexpr const char* MASCOT_IDLE = "1-Vevo_Idle";
    static constexpr const char* MASCOT_TAPPED = "4-Vevo_Idle_3";

    engine::Ref<engine::GameObject> bottomBar;
    engine::Ref<engine::ui::Button> shopButton, settingButton, dailyChallengerBtn, noAdsPackage;
    engine::Ref<engine::ui::Button> romeIAPPackBtn, newyorkIAPPackBtn, collectionBtn, playBtn;
    engine::Ref<GoldGroup> goldGroup;
    engine::Ref<engine::ui::Text> currentLevelBtnTMP;
    engine::Ref<engine::ui::RectTransform> leftGroups, rightGroups, centerGroups;
    engine::Ref<engine::SkeletonComponent> mascotHome;
    engine::Ref<engine::ui::Image> backGround;
    engine::Ref<engine::ui::Image> notiCollectionImg;
    engine::Ref<engine::ui::Button> luckyWheelButton;
    engine::Ref<engine::ui::Text> timeNextLuckyWheelTMP;
    engine::Ref<engine::ui::Image> notiLuckyWheelImage;
    engine::Ref<engine::ui::Image> iconPlayerProfile;
    engine::Ref<engine::ui::Button> avatarButton;
    engine::Ref<engine::ui::RectTransform> mainPanel;
    engine::Ref<engine::ui::RectTransform> left, middle, right;
    engine::Ref<HomeAlbumView> albumManager;
    std::vector<HomeMoveOutAnimation> listHomeMoveOut;
    bool IsAnimating = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show() override;
    bool IS_PAUSE_GAME() override { return true; }
    bool IsTweening() override;

    void SetupUIHome();
    void CheckShowNoAdsPack();
    void SettingUILuckyWheel();
    void SetupNotiCollection();
    void UpdatePlayerProfile();
    void PrepareShowAlbum();
    void BackFromAlbum();
    // After an ad-removal offer is bought; the next showing puts it back while ads still show.
    void HideNoAdsButton();
    void HideRomePackButton();
    void HideNewyorkPackButton();
    void MoveLeft(std::function<void()> onComplete = {});
    void MoveRight(std::function<void()> onComplete = {});
    void MoveMiddle(std::function<void()> onComplete = {});
    void SetPosLeft();
    void SetPosRight();

    // The mascot's reaction, as a tap on it starts it.
    void OnMascotTapped();
    // Esc on the home screen: asks before quitting the game.
    void AskQuit();

private:
    void InitMoveOutAnimation();
    void MoveTo(float x, bool hideAtEnd, std::function<void()> onComplete);
    void HidePackButton(engine::ui::Button* button);
    engine::Routine HidePackButtonLater(engine::Ref<engine::ui::Button> button);
    float ScreenWidth() const;

    std::optional<engine::RoutineHandle> m_PendingHide;
    bool m_MoveOutBuilt = false;
};

}  // namespace Kavro
