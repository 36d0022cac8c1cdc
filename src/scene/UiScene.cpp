// The screens' part of the scene: UI flow and sound controllers, the canvas with its screens
// and popups, toasts and effects (see SceneContext.h for where and how to add).
//
// Until the screens are built, the canvas holds the screens, popups and effects the board and
// the game flow talk to, with the least behaviour (see each class).
#include "meta/StreakRewardHolder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scene/SceneContext.h"
#include "scene/UiSceneParts.h"
#include "tutorial/ScreenTutorial.h"
#include "ui/ConfettiGroup.h"
#include "ui/PopupAddTileHelper.h"
#include "ui/PopupGoldTileHelper.h"
#include "ui/PopupUndoHelper.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/UIGroup.h"

namespace scene {

namespace {
template <typename T>
T* Screen(engine::Scene& scene, engine::Transform* parent, const char* name, Kavro::UIGroup* ui) {
    engine::GameObject* go = scene.CreateGameObject(name, parent);
    go->SetActive(false);
    T* screen = go->AddComponent<T>();
    ui->ListScreen.push_back(screen);
    return screen;
}
}  // namespace

void AddUiControllers(SceneContext& ctx) { AddSoundController(ctx); }

void AddUiGroups(SceneContext& ctx) {
    engine::Scene& s = ctx.scene;
    engine::GameObject* canvas = s.CreateGameObject("Canvas");
    auto* ui = canvas->AddComponent<Kavro::UIGroup>();
    engine::Transform* c = canvas->transform();
    auto* inGame = Screen<Kavro::ScreenInGame>(s, c, "ScreenInGame", ui);
    for (auto** holder : {&inGame->currentRewardImage, &inGame->nextRewardImage}) {
        engine::GameObject* h = s.CreateGameObject("StreakRewardHolder", inGame->transform());
        *holder = h->AddComponent<Kavro::StreakRewardHolder>();
        for (engine::GameObject** icon : {&(*holder)->goldIcon, &(*holder)->undoIcon,
                                          &(*holder)->bonusTileIcon, &(*holder)->goldenTileIcon})
            *icon = s.CreateGameObject("Icon", h->transform());
    }
    Screen<Kavro::ScreenLevelWin>(s, c, "ScreenLevelWin", ui);
    Screen<Kavro::ScreenLevelLose>(s, c, "ScreenLevelLose", ui);
    auto* tutorial = Screen<Kavro::ScreenTutorial>(s, c, "ScreenTutorial", ui);
    tutorial->tutUndo = s.CreateGameObject("tutUndo", tutorial->transform());
    tutorial->tutUndo->SetActive(false);
    tutorial->tutGoldTileBonus = s.CreateGameObject("tutGoldTileBonus", tutorial->transform());
    tutorial->tutGoldTileBonus->SetActive(false);
    ui->popupUndoHelper = Screen<Kavro::PopupUndoHelper>(s, c, "PopupUndoHelper", ui);
    ui->popupGoldenTileHelper = Screen<Kavro::PopupGoldTileHelper>(s, c, "PopupGoldTileHelper", ui);
    ui->popupAddTileHelper = Screen<Kavro::PopupAddTileHelper>(s, c, "PopupAddTileHelper", ui);

    s.CreateGameObject("ConfettiGroup")->AddComponent<Kavro::ConfettiGroup>();
}

}  // namespace scene
