// The board: builds a level from its number, reads taps, takes matching free tiles into the
// hand, runs the deck and its steered draws, counts streaks and grants their rewards, puts
// the gold tile in hand, and wins when the board is empty.
#pragma once

#include <string>
#include <vector>

#include "board/BoardState.h"
#include "board/DominoRules.h"
#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "meta/BonusDataReward.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"
#include "ui/ScreenUI.h"

namespace engine {
class Camera;
class GameObject;
struct RaycastHit;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Kavro {

class Domino;
class DominoSettings;
class ScreenUI;
struct DominoSquareData;

class GamePlayGroup : public _BaseBehaviour, public IGroup {
public:
    engine::Ref<ScreenUI> GameState;
    engine::Ref<engine::Camera> mainCamera;
    // When set, each new level lays the hand and the deck just below its board and moves the
    // camera so that the three fill the play area between the top and bottom bars, with no
    // tile wider than a sixth of the screen; a screen of another shape frames them again.
    bool frameCameraToLevel = false;
    engine::Vector3 cameraEuler{58.0f, 0.0f, 0.0f};
    // The play area: screen units kept clear for the bars at the top and the bottom, and at
    // each side (canvas units, which are screen units in the game's canvas).
    float playAreaTop = 370.0f;
    float playAreaBottom = 255.0f;
    float playAreaSide = 16.0f;
    // The bar the bottom room is kept above: when it stands higher (lifted over a banner),
    // the play area ends higher by as much, and the board is framed again.
    engine::Ref<engine::ui::RectTransform> bottomBar;
    // A tile's largest width on screen, as a share of the screen's width.
    static constexpr float kMaxTileShare = 1.0f / 6.0f;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::GameObject> currentLevelObj;
    std::vector<Domino*> listDomino;
    engine::Ref<Domino> titleHolding;
    // The layers a tap on the board can hit: the tiles and the deck row.
    int maskBar = 0;
    engine::Vector3 basePosHolding;
    bool levelInit = false;
    int numberTileCollect = 0;
    int countDeckTileSame = 0;
    engine::Ref<Domino> tileHoldingBase;
    std::vector<Domino*> deckDomino;
    engine::Ref<Domino> tileDeckBase;
    engine::Vector3 basePosTileDeck;
    engine::Vector3 deckTileSpacing{-0.5f, -0.7f, 0.24f};
    int indexTileDeckBase = 0;
    int currentStreakBonus = 0;
    int indexSoundPlay = 0;
    int numberAddTileHelperUse = 0;
    int numberGoldTileHelperUse = 0;
    int numberUndoHelperUse = 0;
    engine::Ref<Domino> _previousTile;

    void LocateGroup() override;
    void Start() override;
    void Update() override;

    // Level set-up.
    void SetNewLevel(int level);
    void FrameCameraToLevel();
    // The camera that shows the board: `mainCamera`, or the scene's main camera.
    engine::Camera* BoardCamera() const;
    // The play area in viewport units (0..1 across the screen, y up).
    engine::Rect PlayArea() const;
    void SetBasePosLevel();
    void ResetInitParam();
    void ResetTileHolding();
    void SetupDomino();
    void CreateTitleDeck();
    void AnimSpawnDomino();
    // The layer of the deck's face-down row, which a tap draws from.
    static int DeckLayer();
    static void CheckChildrenRecursive(engine::Transform* parent, std::vector<Domino*>& out);
    bool LevelHaveTileSpecial(DominoType type) const;
    DominoSettings* CurrentSettings() const;

    // Taps and takes.
    // Whether the board takes taps (and keys) now: in play, with no popup over it.
    bool TakesTaps() const;
    void MouseDownHandle(engine::Vector2 position);
    void CheckClickDominoTile(const engine::RaycastHit& hit);
    // A tap that reached this board tile: a take when it is free (a shake when it does not
    // match). Keys take through here too.
    void TapTile(Domino* tile);
    void ActionClickTilePlay(Domino* domino, bool checkBread);
    void SelectedTitleHolding(Domino* title, bool fromDeck, bool forceHorizontal, bool goldTile);
    void AnimationMoveTile(Domino* title, bool fromDeck, bool forceHorizontal);
    engine::Vector3 GetRotationTileHolding(Domino* tile, bool forceHorizontal) const;
    engine::Vector3 GetEndPosTileHolding(engine::Vector3 endRot, bool isBread) const;
    bool CanMatchAnyTile(bool forceCheck, Domino* tile) const;
    Domino* GetDominoCanMatch() const;
    void ReminderTitlePreviousMatch(Domino* tilePrevious);
    void PlayEffectClickTile(Domino* domino);
    void CheckRealTimeTutorial();
    void FlipDominoDoor();

    // The deck and the helpers.
    void AddTileToDeck(int numberTile);
    void AddNewTileToDeck(int i);
    void MoveAllTileDeck();
    void ActiveAddNewDeckTile() { MoveAllTileDeck(); }
    void ActionClickDeck(bool newGameOpen);
    std::vector<const DominoSquareData*> GetListFaceCanRandom() const;
    void CheckConsecutiveRandom(Domino* tileDeckSpawn);
    void CheckUndoTutorial();
    void CheckAddTileBonus();
    void GetCurrentStreakReward();
    static BonusDataReward GetRewardType(int streakCount);
    void ReplaceGoldTile();
    void ActionUndo() { numberUndoHelperUse += 1; }

    // Level end.
    void CheckWin();
    void SetFinishPlay();
    // Whether the board's play ended in a win (the board state, not the screen focus).
    bool IsWin() const { return m_State == BoardState::Won; }
    void CheckAllDomino();
    void SetGameState(ScreenUI* screen) { GameState = screen; }
    // Whether the in-game screen has the focus (no popup or end screen over the board).
    bool IsInGame() const;
    BoardState state() const { return m_State; }
    // Set by the board while a level opens and by the game flow when a level ends.
    void SetBoardState(BoardState state) { m_State = state; }

    // The hand, the deck and the board's tiles for the undo group.
    engine::GameObject* levelObject() const { return currentLevelObj; }
    int level() const { return m_Level; }

private:
    engine::Routine OpenBoardAfterSpawn(int level);
    engine::Routine HideEffectLater(engine::GameObject* effect);
    void ChooseDeckFaces(Domino* tile);
    // Fits the camera to m_FramePoints for the current screen, keeping tiles to their width.
    void FitCameraToFrame();
    std::vector<engine::Vector3> m_FramePoints;  // the board, the hand and the deck
    engine::Rect m_FramedArea;                   // the play area they were framed for
    int m_Level = 0;
    BoardState m_State = BoardState::Opening;
    engine::RoutineHandle m_OpenRoutine{};
    std::vector<engine::GameObject*> m_ClickEffects;
    std::vector<engine::Ref<Domino>> m_TakenTiles;  // every tile that came into the hand
    size_t m_NextClickEffect = 0;
};

}  // namespace Kavro
