// The pieces of the screens' part of the scene, each in its own file.
#pragma once

#include <string>

#include "scene/SceneContext.h"

namespace engine {
class Transform;
}

namespace Kavro {
class GoldGroup;
class PopupTilebackCollection;
class ScreenHome;
class ScreenInGame;
class ScreenLevelWin;
class ScreenLevelLose;
class UIGroup;
}  // namespace Kavro

namespace scene {

// The sound controller with every synthesized clip (UiSoundScene.cpp).
void AddSoundController(SceneContext& ctx);
// A gold counter: a dark pill with the coin icon where flying coins land (UiInGameScene.cpp).
Kavro::GoldGroup* AddGoldCounter(engine::Transform* parent, const std::string& name);
Kavro::ScreenInGame* AddScreenInGame(engine::Transform* canvas);
// The home screen (UiHomeScene.cpp); then the collection and shop panels with the bottom bar
// (after the screens, so the bar stays over its panels), and the home's popups.
Kavro::ScreenHome* AddScreenHome(engine::Transform* canvas);
// The collection list the bottom bar's collection tab opens, with its page popup
// (UiCollectionScene.cpp).
Kavro::PopupTilebackCollection* AddTilebackCollection(engine::Transform* canvas);
void AddHomeNavigation(engine::Transform* canvas, Kavro::UIGroup* group);
// The shop panel with its pack cards, into `popupShop` (UiShopScene.cpp), built with the
// bottom bar; and over everything the home opens, the store's confirmation and the purchase
// success and fail popups.
void AddShopPanel(engine::Transform* canvas, Kavro::UIGroup* group);
void AddShopPopups(engine::Transform* canvas, Kavro::UIGroup* group);
// The city-pack popup with the Rome and New York cards, into `popupCityPack`
// (UiCityPackScene.cpp).
void AddCityPackPopup(engine::Transform* canvas, Kavro::UIGroup* group);
void AddHomePopups(engine::Transform* canvas, Kavro::UIGroup* group);
// The lucky-wheel popup, into the group's field (UiWheelScene.cpp).
void AddLuckyWheelPopup(engine::Transform* canvas, Kavro::UIGroup* group);
// The win and lose screens (UiEndScreensScene.cpp).
Kavro::ScreenLevelWin* AddScreenLevelWin(engine::Transform* canvas);
Kavro::ScreenLevelLose* AddScreenLevelLose(engine::Transform* canvas);
// The three helper buy popups, into the group's fields (UiPopupsScene.cpp).
void AddHelperPopups(engine::Transform* canvas, Kavro::UIGroup* group);
// The shared chest reward panel (UiRewardPanelScene.cpp).
void AddRewardPanel(engine::Transform* canvas, Kavro::UIGroup* group);
// The tutorial's board hands and overlay, above the screens (TutorialScene.cpp).
void AddTutorialOverlay(SceneContext& ctx, engine::Transform* canvas);
// Coin flight, confetti and toasts, over everything (UiEffectsScene.cpp).
void AddEffects(engine::Transform* canvas, Kavro::UIGroup* group);
// The list of keys (F1 or ?), over every other popup.
void AddKeysHelp(engine::Transform* canvas);

}  // namespace scene
