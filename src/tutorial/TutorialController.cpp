// The tutorial's event table, the choice of the level's hint, and the hint sequences.
#include "tutorial/TutorialController.h"

#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "data/Wallet.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/ScreenTutorial.h"
#include "tutorial/TutorialHand.h"
#include "ui/ScreenInGame.h"
#include "ui/SoundController.h"

namespace Kavro {

namespace {

// Compared for equality with the board's streak, so the hint starts at exactly 4 and not at 3 or
// 5.
constexpr int STREAK_HINT_AT = 4;
// How long the album hint waits for the print button to show before it gives up pointing.
constexpr double PRINT_BUTTON_WAIT_SECONDS = 3.0;

// The board's own camera comes first; without a board or without its camera, the engine's main one
// is used.
engine::Camera* BoardCamera(const GamePlayGroup* board) {
    if (board && board->mainCamera) return board->mainCamera;
    return engine::Camera::main();
}

// Callers change the player's data first and call this last, so that the save they ask for
// includes the change.
void RequestSave() {
    EventController::RaiseEvent(EventList::SAVE_DATA, EventParam());
}

// A UI rectangle that a player can see and press.
engine::ui::RectTransform* Showing(engine::ui::RectTransform* rect) {
    // A hidden rectangle becomes null here. The callers pass the result to PointAt and let
    // HasTarget decide whether there is anything to show.
    return rect && rect->gameObject()->activeInHierarchy() ? rect : nullptr;
}

template <typename W>
engine::ui::RectTransform* RectOf(const engine::Ref<W>& widget) {
    return widget ? widget->template GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

bool TutorialController::IsActive() {
    // Looks at the object's own switch only, so an inactive parent does not change the answer.
    return gameObject()->activeSelf();
}

void TutorialController::LocateController() {
    Pool::Set<TutorialController>(this);
}

void TutorialController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    using T = EventList::Tutorial;
    using G = EventList::GamePlay;
    if (gameEvent == G::NEW_GAME) {
        HideAllTutorial();
    } else if (gameEvent == G::TUTORIAL_CHECK) {
        CheckShowTutorial();
    } else if (gameEvent == T::TUTORIAL_ALBUM) {
        // The previous hint must be cleared before the routine starts, since the routine switches
        // the overlay back on and shows its own elements. The same order holds for the other hints
        // started from this table.
        ResetTutorial();
        StartRoutine(TutorialAlbum());
    } else if (gameEvent == T::TUTORIAL_GOLD_TILE) {
        ResetTutorial();
        StartRoutine(TutorialGoldTile());
    } else if (gameEvent == T::TUTORIAL_UNDO) {
        ResetTutorial();
        StartRoutine(TutorialUndo());
    } else if (gameEvent == G::ADD_STREAK_BONUS) {
        const PlayerSecret* player = PlayerData();
        const GamePlayGroup* board = GamePlay();
        // The flag is set only when the streak sequence ends. Until then, a streak that reaches 4
        // again starts the hint anew, and its wait replaces the earlier one.
        if (player && board && !player->passTutorialStreakBonus &&
            board->currentStreakBonus == STREAK_HINT_AT) {
            ResetTutorial();
            StartRoutine(TutorialStreakBonus());
        }
    }
    // Whatever the event, also one that has just started a hint, it ends the wait on its name.
    if (auto it = m_DictYieldWait.find(gameEvent); it != m_DictYieldWait.end()) {
        // The sequence holds a copy that shares this flag, so clearing it here lets that sequence
        // go on. The entry is then erased, and a later event of the same name finds nothing to end
        // until someone waits again.
        it->second.set_isKeepWaiting(false);
        m_DictYieldWait.erase(it);
    }
}

EventYieldWait TutorialController::WaitForEvent(std::string_view gameEvent) {
    EventYieldWait wait;
    // The stored copy and the returned one share a flag, which is how the event table reaches a
    // waiting sequence. The key is an owned string because the view's text need not outlive the
    // call; the map's transparent comparison still lets events be looked up by view.
    m_DictYieldWait.insert_or_assign(std::string(gameEvent), wait);
    return wait;
}

ScreenTutorial* TutorialController::Overlay() const {
    return Pool::Get<ScreenTutorial>();
}

TutorialHand* TutorialController::leftHandUI() const {
    ScreenTutorial* overlay = Overlay();
    return overlay ? overlay->leftHandTutorial.get() : nullptr;
}

TutorialHand* TutorialController::rightHandUI() const {
    ScreenTutorial* overlay = Overlay();
    return overlay ? overlay->rightHandTutorial.get() : nullptr;
}

void TutorialController::ActivateOverlay() {
    if (ScreenTutorial* overlay = Overlay()) overlay->gameObject()->SetActive(true);
}

void TutorialController::HideAllTutorial() {
    ScreenTutorial* overlay = Overlay();
    // SwitchOff belongs to the overlay, so without an overlay the two board hands are left as they
    // are too.
    if (!overlay) return;
    for (const auto& child : overlay->transform()->children()) {
        engine::GameObject* go = &*child;
        // The component decides how a child is switched off: one with a TutorialHand gets its
        // first child's scale restored, its bob stopped and its target forgotten, while any other
        // child is treated as a panel.
        overlay->SwitchOff(go, go->GetComponent<TutorialHand>() != nullptr);
    }
    overlay->SwitchOff(tutorialHandRight, true);
    overlay->SwitchOff(tutorialHandLeft, true);
}

void TutorialController::ResetTutorial() {
    if (ScreenTutorial* overlay = Overlay()) overlay->gameObject()->SetActive(false);
    HideAllTutorial();
}

void TutorialController::CheckShowTutorial() {
    // Hiding comes before the player check, so old hints go even when there is no player data.
    HideAllTutorial();
    const PlayerSecret* player = PlayerData();
    const GamePlayGroup* board = GamePlay();
    if (!player) return;
    // At most one hint starts, and the order is the priority. Levels 1 and 2 look at no passed
    // flag, so their hint comes each time they are checked. On a later level with both door and
    // bread tiles, neither passed, the door popup comes first and the bread popup is left for a
    // later check.
    if (player->level == 1) {
        StartRoutine(TutorialLevel1());
    } else if (player->level == 2) {
        StartRoutine(TutorialDeckHelper());
    } else if (board && board->LevelHaveTileSpecial(DominoType::DoorFlip) &&
               !player->passTutorialWoodenTile) {
        StartRoutine(TutorialSpecialTile(true));
    } else if (board && board->LevelHaveTileSpecial(DominoType::Bread) &&
               !player->passTutorialBreadTile) {
        StartRoutine(TutorialSpecialTile(false));
    }
}

bool TutorialController::ShowHint(engine::GameObject* panel, engine::GameObject* handObject,
                                  const std::function<bool(TutorialHand&)>& point,
                                  std::string_view hint) {
    ScreenTutorial* overlay = Overlay();
    TutorialHand* hand = handObject ? handObject->GetComponent<TutorialHand>() : nullptr;
    // The order matters: `point` aims the hand, so it runs only once the overlay and the hand are
    // known to exist. When it fails, the hand may be half aimed, hence the Forget below.
    if (!overlay || !hand || !point(*hand)) {
        engine::Log::Warning("tutorial: nothing to point at for the " + std::string(hint) +
                             " hint; it waits without showing");
        if (hand) hand->Forget();
        return false;
    }
    // TargetPoint works from the target that `point` has just set, so this cannot come earlier. If
    // it gives no point, the panel keeps the position it had.
    if (engine::Vector2 target; panel && hand->TargetPoint(target))
        overlay->PlacePanel(panel, target);
    // ShowElement ignores null, so a hint without a panel, such as the album's, shows only its
    // hand.
    overlay->ShowElement(panel, false);
    overlay->ShowElement(handObject, true);
    return true;
}

void TutorialController::HideHint(engine::GameObject* panel, engine::GameObject* handObject) {
    ScreenTutorial* overlay = Overlay();
    if (!overlay) return;
    overlay->HideElement(panel, false);
    // The hand stays where it is while it goes, rather than following a tile into the hand.
    if (handObject && !overlay->IsLeaving(handObject))
        if (auto* hand = handObject->GetComponent<TutorialHand>()) hand->Forget();
    // The target is forgotten before this call, because the shrink takes 0.4 seconds and the hand
    // is still visible during it.
    overlay->HideElement(handObject, true);
}

engine::Routine TutorialController::TutorialLevel1() {
    ActivateOverlay();
    ScreenTutorial* overlay = Overlay();
    GamePlayGroup* board = GamePlay();
    // The result is not used: with no matching tile the sequence still waits for its event, only
    // without a visible hint. The other sequences built on ShowHint do the same.
    ShowHint(
        overlay ? overlay->tutLevel_1 : nullptr, tutorialHandRight,
        [board](TutorialHand& hand) {
            Domino* tile = board ? board->GetDominoCanMatch() : nullptr;
            if (!tile) return false;
            hand.PointAt(tile->gameObject(), BoardCamera(board));
            return hand.HasTarget();
        },
        "level-1");
    co_await WaitForEvent(EventList::Tutorial::COMPLETE_TUTORIAL_1);
    // The overlay is fetched again after the wait, since many frames may have passed and the
    // earlier pointer may no longer hold. The other sequences follow the same rule, and fetch the
    // player data afresh as well.
    if ((overlay = Overlay())) HideHint(overlay->tutLevel_1, tutorialHandRight);
}

engine::Routine TutorialController::TutorialDeckHelper() {
    ActivateOverlay();
    ScreenTutorial* overlay = Overlay();
    GamePlayGroup* board = GamePlay();
    ShowHint(
        overlay ? overlay->tutDeckHelper : nullptr, tutorialHandLeft,
        [board](TutorialHand& hand) {
            // Both an empty deck and an empty first slot count as no target; the emptiness test
            // must come first, since front() needs an element.
            if (!board || board->deckDomino.empty() || !board->deckDomino.front()) return false;
            hand.PointAt(board->deckDomino.front()->gameObject(), BoardCamera(board));
            return hand.HasTarget();
        },
        "deck");
    co_await WaitForEvent(EventList::Tutorial::COMPLETE_TUTORIAL_DECK_HELPER);
    if ((overlay = Overlay())) HideHint(overlay->tutDeckHelper, tutorialHandLeft);
}

engine::Routine TutorialController::TutorialStreakBonus() {
    ActivateOverlay();
    ScreenTutorial* overlay = Overlay();
    auto* screen = Pool::Get<ScreenInGame>();
    ShowHint(
        overlay ? overlay->tutStrekBonus : nullptr,
        overlay && overlay->rightHandTutorial ? overlay->rightHandTutorial->gameObject() : nullptr,
        [screen](TutorialHand& hand) {
            // Index 4 is the fifth image, so the list needs at least five entries; with four or
            // fewer there is nothing to point at.
            if (!screen || screen->listStreakBonusImg.size() <= 4) return false;
            hand.PointAt(Showing(RectOf(screen->listStreakBonusImg[4])));
            return hand.HasTarget();
        },
        "streak");
    co_await WaitForEvent(EventList::Tutorial::COMPLETE_TUTORIAL_1);
    if ((overlay = Overlay()))
        HideHint(overlay->tutStrekBonus,
                 overlay->rightHandTutorial ? overlay->rightHandTutorial->gameObject() : nullptr);
    // Set only after the awaited event, so a streak hint cut off before that is not remembered as
    // passed.
    if (PlayerSecret* player = PlayerData()) player->passTutorialStreakBonus = true;
    RequestSave();
}

engine::Routine TutorialController::TutorialGoldTile() {
    ActivateOverlay();
    ScreenTutorial* overlay = Overlay();
    auto* screen = Pool::Get<ScreenInGame>();
    engine::GameObject* handObject =
        overlay && overlay->leftHandTutorial ? overlay->leftHandTutorial->gameObject() : nullptr;
    ShowHint(
        overlay ? overlay->tutGoldTileBonus : nullptr, handObject,
        [screen](TutorialHand& hand) {
            if (!screen) return false;
            // If the helper button is missing or hidden, this yields null and the hint stays away,
            // but the sequence still waits for the event and grants the helper below.
            hand.PointAt(Showing(RectOf(screen->goldTileHelper)));
            return hand.HasTarget();
        },
        "gold-tile");
    co_await WaitForEvent(EventList::Tutorial::COMPLETE_TUTORIAL_GOLD_TILE);
    if ((overlay = Overlay())) HideHint(overlay->tutGoldTileBonus, handObject);
    if (PlayerSecret* player = PlayerData()) {
        player->passTutorialGoldTile = true;
        // Comes before UpdateHelper and RequestSave, so that both the helper display and the save
        // are asked for with the added helper already in the player's data.
        Wallet::GrantHelper(*player, HelperKind::GoldTile, 1);
    }
    if (auto* inGame = Pool::Get<ScreenInGame>()) inGame->UpdateHelper();
    RequestSave();
}

engine::Routine TutorialController::TutorialUndo() {
    ActivateOverlay();
    ScreenTutorial* overlay = Overlay();
    auto* screen = Pool::Get<ScreenInGame>();
    engine::GameObject* handObject =
        overlay && overlay->rightHandTutorial ? overlay->rightHandTutorial->gameObject() : nullptr;
    ShowHint(
        overlay ? overlay->tutUndo : nullptr, handObject,
        [screen](TutorialHand& hand) {
            if (!screen) return false;
            hand.PointAt(Showing(RectOf(screen->undoHelper)));
            return hand.HasTarget();
        },
        "undo");
    co_await WaitForEvent(EventList::Tutorial::COMPLETE_TUTORIAL_UNDO);
    if ((overlay = Overlay())) HideHint(overlay->tutUndo, handObject);
    if (PlayerSecret* player = PlayerData()) player->passTutorialUndo = true;
    RequestSave();
}

engine::Routine TutorialController::TutorialAlbum() {
    ActivateOverlay();
    ScreenTutorial* overlay = Overlay();
    engine::GameObject* left =
        overlay && overlay->leftHandTutorial ? overlay->leftHandTutorial->gameObject() : nullptr;
    ShowHint(
        nullptr, left,
        [](TutorialHand& hand) {
            hand.PointAt(Showing(FindUiObject(ALBUM_BUTTON_NAME)));
            return hand.HasTarget();
        },
        "album");
    co_await WaitForEvent(EventList::Tutorial::COMPLETE_TUTORIAL_ALBUM_P1);
    // Stored right after the first press rather than at the end, so that leaving during the print
    // part does not lose the first part.
    if (PlayerSecret* player = PlayerData()) player->passTutorialAlbumHome = true;
    RequestSave();
    // The left hand goes at once instead of shrinking as in HideHint, which also stops a show
    // still on its way.
    if ((overlay = Overlay())) overlay->SwitchOff(left, true);

    // The print button shows once the album has opened, a moment after the press.
    EventYieldWait printed = WaitForEvent(EventList::Tutorial::COMPLETE_TUTORIAL_ALBUM_P2);
    // The search includes inactive objects, so the button can be found before it shows, but it has
    // to exist by now. If it does not, `print` stays empty and the wait below ends only by the
    // print event or the deadline.
    engine::Ref<engine::ui::RectTransform> print(FindUiObject(PRINT_BUTTON_NAME));
    const double until = engine::Time::timeAsDouble() + PRINT_BUTTON_WAIT_SECONDS;
    // Both waits here are named locals: built inside the co_await expression, with captures
    // that own a share of the flag, this compiler freed the flag once too often (ASan saw it).
    engine::Wait shown = engine::Wait::Until([print, printed, until] {
        // Three things end the wait: the print has already happened, the button is visible, or
        // time is up. Started at 10.0 seconds, it gives up at 13.0.
        return !printed.isKeepWaiting() || (print && print->gameObject()->activeInHierarchy()) ||
               engine::Time::timeAsDouble() >= until;
    });
    co_await std::move(shown);
    // Needed again because another hint's ResetTutorial may have switched the overlay off while
    // this sequence waited.
    ActivateOverlay();
    overlay = Overlay();
    engine::GameObject* right =
        overlay && overlay->rightHandTutorial ? overlay->rightHandTutorial->gameObject() : nullptr;
    // After an early print there is nothing left to teach, so no hand appears. After a timeout
    // ShowHint still runs, finds no visible target and logs it.
    if (printed.isKeepWaiting())
        ShowHint(
            nullptr, right,
            [print](TutorialHand& hand) {
                engine::ui::RectTransform* button = print.get();
                // The button's picture, where it has one, is what the player sees.
                if (button)
                    if (auto* image = button->GetComponentInChildren<engine::ui::Image>())
                        button = image->GetComponent<engine::ui::RectTransform>();
                hand.PointAt(Showing(button));
                return hand.HasTarget();
            },
            "album print");
    // Waits on the same flag as `printed`, so a print that came during the earlier wait still
    // counts and no second event is needed.
    engine::Wait done = printed;
    co_await std::move(done);
    // Does nothing visible when the hand was never shown, since HideElement returns for an
    // inactive element.
    if ((overlay = Overlay())) HideHint(nullptr, right);
}

engine::Routine TutorialController::TutorialSpecialTile(bool wooden) {
    ActivateOverlay();
    ScreenTutorial* overlay = Overlay();
    engine::GameObject* popup =
        overlay ? (wooden ? overlay->popupWoodenDoorTile : overlay->popupBreadTile) : nullptr;
    // The popup has no hand, and ShowHint refuses to show anything without one, so the overlay is
    // called directly.
    if (overlay) overlay->ShowElement(popup, false);
    if (auto* sound = SoundController()) sound->PlaySound("Audio.TUTORIAL_BREAD_DOOR");
    // These are the events raised by the overlay's two continue buttons, so each popup waits for
    // its own button only.
    co_await WaitForEvent(wooden ? EventList::Tutorial::COMPLETE_TUTORIAL_WOODEN_TILE
                                 : EventList::Tutorial::COMPLETE_TUTORIAL_BREAD_TILE);
    if ((overlay = Overlay())) overlay->SwitchOff(popup, false);
    if (PlayerSecret* player = PlayerData()) {
        // CheckShowTutorial reads these same flags, so the choice here must match its calls, true
        // for the door tile and false for bread; otherwise a passed popup would come back.
        if (wooden)
            player->passTutorialWoodenTile = true;
        else
            player->passTutorialBreadTile = true;
    }
    RequestSave();
}

// An active match wins over an inactive one found earlier: with a hidden object first and a
// visible one of the same name second, the second is returned. If every match is hidden, the first
// is returned, which lets the album sequence hold the print button before it shows. Null means no
// active scene or no such name.
engine::ui::RectTransform* TutorialController::FindUiObject(std::string_view name) {
    const engine::Scene* scene = engine::Scene::Active();
    if (!scene) return nullptr;
    engine::ui::RectTransform* found = nullptr;
    for (auto* rect : scene->FindObjectsOfType<engine::ui::RectTransform>(true)) {
        if (rect->gameObject()->name() != name) continue;
        if (rect->gameObject()->activeInHierarchy()) return rect;
        if (!found) found = rect;
    }
    return found;
}

}  // namespace Kavro
