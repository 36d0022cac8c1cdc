// The board's part of the scene: the level list, the face theme, the tile templates, the
// flight curve and the deck's miss allowances in the configuration; the board camera; the
// board group with its hand and deck markers; and the undo group.
#include "art/ClickEffect.h"
#include "art/FaceArt.h"
#include "art/Tabletop.h"
#include "board/BoardKeyboard.h"
#include "board/Domino.h"
#include "board/DominoTemplate.h"
#include "board/GamePlayGroup.h"
#include "board/ListLevelConfig.h"
#include "board/StuckWatch.h"
#include "board/UndoGroup.h"
#include "framework/GameConfig.h"
#include "generation/ConsencutiveRandomConfig.h"
#include "generation/SquareDataConfig.h"
#include "levels/BoardSolver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/Camera.h"
#include "platform/render/CameraFraming.h"
#include "scene/SceneContext.h"

namespace scene {

using engine::Vector3;

namespace {

// Where the hand tile and the deck's first tile rest, below the board.
constexpr Vector3 kHandPosition{-0.6f, 0.0f, -5.6f};
constexpr Vector3 kDeckPosition{3.6f, 0.0f, -5.6f};

void FillConfig(Kavro::GameConfig& config) {
    auto theme = Kavro::SquareDataConfig::Load("DefaultTheme");
    for (int i = 0; i < theme->count(); ++i)
        theme->listSquareData[i].texture = art::FaceArt::Get(i);
    config.defaultTheme = theme;
    config.listLevelConfig = Kavro::ListLevelConfig::Load(theme, DOMINO_ASSETS_DIR);
    config.consencutiveRandomConfig = Kavro::ConsencutiveRandomConfig::Load();
    config.baseTile = Kavro::DominoTemplate::BaseTile();
    config.goldTile = Kavro::DominoTemplate::GoldTile();
    // The flight rises to its top halfway and comes down into the hand.
    config.tileCurve = std::make_shared<engine::AnimationCurve>(
        std::vector<engine::Keyframe>{{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    config.effectClickTile = [](engine::Transform* parent) {
        art::ClickEffect* fx = art::ClickEffect::Create(1.0f);
        fx->transform()->SetParent(parent);
        return fx->gameObject();
    };
}

Kavro::Domino* Marker(engine::Transform* parent, const char* name, Vector3 position,
                      Vector3 euler) {
    Kavro::Domino* d = Kavro::DominoTemplate::BuildTile(parent, name, Kavro::DominoType::Normal);
    d->transform()->set_position(position);
    d->transform()->set_eulerAngles(euler);
    return d;
}

}  // namespace

void AddBoardGroups(SceneContext& ctx) {
    if (ctx.config) FillConfig(*ctx.config);

    engine::GameObject* camObj = ctx.scene.CreateGameObject("Main Camera");
    camObj->set_tag("MainCamera");
    auto* camera = camObj->AddComponent<engine::Camera>();
    camera->fieldOfView = 40.0f;
    // The widest board, the hand and the deck fit between the top bar and the helper bar.
    const std::vector<Vector3> frame = {{-4.8f, 0, 3.6f},
                                        {4.8f, 0, 3.6f},
                                        {-4.8f, 0, -3.4f},
                                        {4.8f, 0, -3.4f},
                                        kHandPosition + Vector3{0, 0, -0.8f},
                                        kDeckPosition + Vector3{0.8f, 0, -0.8f}};
    engine::CameraFraming::Fit(*camera, frame, {58, 0, 0}, {0.03f, 0.16f, 0.94f, 0.66f});
    // The table under it all, below the lowest tiles' shadows.
    art::Tabletop::Build(ctx.scene, {0, -0.6f, 3.0f}, {48, 48});

    engine::GameObject* boardObj = ctx.scene.CreateGameObject("GamePlayGroup");
    auto* board = boardObj->AddComponent<Kavro::GamePlayGroup>();
    board->mainCamera = camera;
    board->frameCameraToLevel = true;
    board->tileHoldingBase =
        Marker(boardObj->transform(), "TileHoldingBase", kHandPosition, {0, 0, 0});
    // Deck tiles lie face down, each a little left of the one before.
    board->tileDeckBase = Marker(boardObj->transform(), "TileDeckBase", kDeckPosition, {0, 0, 180});
    board->deckTileSpacing = {-0.32f, 0.0f, 0.0f};
    boardObj->AddComponent<Kavro::BoardKeyboard>();
    // The stuck check plays by the level tool's own rules and search.
    boardObj->AddComponent<Kavro::StuckWatch>()->solver = std::make_shared<levels::BoardSolver>();

    engine::GameObject* undoObj = ctx.scene.CreateGameObject("UndoGroup");
    undoObj->AddComponent<Kavro::UndoGroup>();
}

}  // namespace scene
