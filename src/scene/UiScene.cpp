// The screens' part of the scene: UI flow and sound controllers, the canvas with its screens
// and popups, toasts and effects (see SceneContext.h for where and how to add).
#include "board/GamePlayGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UIBuilder.h"
#include "scene/UiSceneParts.h"
#include "ui/ScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"

namespace scene {

using engine::ui::UIBuilder;
using engine::ui::UINode;

void AddUiControllers(SceneContext& ctx) {
    ctx.scene.CreateGameObject("UIController", ctx.dispatcher)->AddComponent<Kavro::UIController>();
    AddSoundController(ctx);
}

void AddUiGroups(SceneContext& ctx) {
    // Screens first, in the order they stack; popups over them; effects and toasts on top.
    UINode canvas = UIBuilder::Canvas("Canvas", 10, 0.5f);
    auto* group = canvas.Add<Kavro::UIGroup>();
    group->canvas = canvas.Get<engine::ui::Canvas>();
    group->canvasScaler = canvas.Get<engine::ui::CanvasScaler>();
    // The whole portrait layout fits any window; a wider or taller window adds room at the
    // sides or between the top and bottom bars.
    group->canvasScaler->screenMatchMode = engine::ui::CanvasScaler::ScreenMatchMode::Expand;
    UINode safe = UIBuilder::Panel(canvas, "SafeArea");
    group->safeArea = safe.Add<engine::ui::SafeArea>();

    Kavro::ScreenHome* home = AddScreenHome(canvas);
    group->screenHome = home;
    Kavro::ScreenInGame* inGame = AddScreenInGame(canvas);
    home->listHideNoEffect.emplace_back(inGame);
    // The board keeps its room above the helper bar, wherever the banner lifts the bar to.
    auto* board = ctx.scene.FindObjectOfType<Kavro::GamePlayGroup>(true);
    if (engine::Transform* helpers = inGame->transform()->Find("Helpers"); board && helpers)
        board->bottomBar = helpers->gameObject()->GetComponent<engine::ui::RectTransform>();
    AddScreenLevelWin(canvas);
    AddScreenLevelLose(canvas);
    AddHomeNavigation(canvas, group);

    AddTutorialOverlay(ctx, canvas);

    AddHomePopups(canvas, group);
    AddHelperPopups(canvas, group);
    AddRewardPanel(canvas, group);
    AddEffects(canvas, group);
    AddKeysHelp(canvas);
    // The keyboard focus ring, over everything.
    UIBuilder::Panel(canvas, "FocusRing").Add<engine::ui::FocusRing>();

    engine::GameObject* events = UIBuilder::EventSystem();
    group->eventSystem = events->GetComponent<engine::ui::EventSystem>();
}

}  // namespace scene
