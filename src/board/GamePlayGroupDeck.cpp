// The deck (lay-out, draws with authored or steered faces), streaks and their rewards, and the
// gold tile.
#include <memory>

#include "board/Domino.h"
#include "board/DominoSettings.h"
#include "board/DominoSquareData.h"
#include "board/GamePlayGroup.h"
#include "board/UndoGroup.h"
#include "data/PlayerSecret.h"
#include "data/Wallet.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/GameConfig.h"
#include "generation/ConsencutiveRandomConfig.h"
#include "generation/DeckDraw.h"
#include "meta/StreakRewardHolder.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/ScreenInGame.h"
#include "ui/SoundController.h"

namespace Kavro {

using engine::Vector3;

// Runs the deck as a queue: CreateTitleDeck fills it, ActionClickDeck takes the front tile, gives
// it faces and makes it the hand tile, and MoveAllTileDeck closes up the row. A draw's faces are
// steered by the free board tiles or read from the level's sequence, depending on
// countDeckTileSame, which each draw updates for the next. Drawing ends the running streak, while
// CheckAddTileBonus plays its notes and calls for a reward once it passes 4. ReplaceGoldTile fills
// the hand without touching the deck.
void GamePlayGroup::CreateTitleDeck() {
    engine::Tweens::KillAll(false, {engine::TweenId("InGameCoinGroups")});
    for (Domino* d : deckDomino)
        if (d) engine::Destroy(d->gameObject());
    deckDomino.clear();
    const DominoSettings* settings = CurrentSettings();
    AddTileToDeck(settings ? settings->numerStartHandDominos : 0);
}

void GamePlayGroup::AddTileToDeck(int numberTile) {
    // The slot number restarts at 0 on each call, so a tile added to a deck of 5 appears at slot 0
    // and MoveAllTileDeck slides it to slot 5, which is (-2.5, -3.5, 1.2) from the base with the
    // default spacing.
    for (int i = 0; i < numberTile; ++i) AddNewTileToDeck(i);
    MoveAllTileDeck();
}

void GamePlayGroup::AddNewTileToDeck(int i) {
    const GameConfig* config = Config();
    if (!config || !config->baseTile) return;
    engine::GameObject* go = engine::Instantiate(config->baseTile, nullptr);
    if (!go) return;
    go->transform()->set_position(basePosTileDeck + deckTileSpacing * static_cast<float>(i));
    go->transform()->set_eulerAngles(tileDeckBase ? tileDeckBase->transform()->eulerAngles()
                                                  : Vector3::zero());
    go->set_tag("Deck");
    go->set_name("TileDeck" + std::to_string(i));
    go->set_layer(DeckLayer());
    Domino* tile = go->GetComponent<Domino>();
    if (!tile) return;
    if (tile->anim) tile->anim->SetTrigger("Spawn");
    deckDomino.push_back(tile);
}

void GamePlayGroup::MoveAllTileDeck() {
    for (size_t k = 0; k < deckDomino.size(); ++k) {
        Domino* d = deckDomino[k];
        if (!d) continue;
        // The slot is the tile's index in the vector, so once the front tile is erased, the one at
        // slot 1 moves to slot 0 and the rest follow.
        engine::TransformTweens::Move(
            d->transform(), basePosTileDeck + deckTileSpacing * static_cast<float>(k), 0.3f)
            ->SetEase(engine::Ease::Linear);
    }
    if (auto* screen = Pool::Get<ScreenInGame>())
        screen->SetStatusAddTileHelper(deckDomino.empty());
}

// Lists each face of the unlocked tiles once, in board order; sameness is judged by pointer, not
// by id.
std::vector<const DominoSquareData*> GamePlayGroup::GetListFaceCanRandom() const {
    std::vector<const DominoSquareData*> faces;
    for (const Domino* d : listDomino) {
        if (d->status != DominoStatus::Unlocked) continue;
        for (const DominoSquareData* f : {d->dataA, d->dataB})
            if (f && std::find(faces.begin(), faces.end(), f) == faces.end()) faces.push_back(f);
    }
    return faces;
}

void GamePlayGroup::ChooseDeckFaces(Domino* tile) {
    const GameConfig* config = Config();
    const PlayerSecret* player = PlayerData();
    const int level = player ? player->level : m_Level;
    bool canSame = true;
    const int max = config && config->consencutiveRandomConfig
                        ? config->consencutiveRandomConfig->GetMaxRandomValue(level, canSame)
                        : 0;
    std::vector<const DominoSquareData*> faces;
    if (!DeckDraw::UsesAuthoredFaces(countDeckTileSame, max, false)) faces = GetListFaceCanRandom();
    // Empty either because the authored sequence was chosen or because no free tile offers a face;
    // both cases read the draw at indexTileDeckBase.
    if (faces.empty()) {
        const DominoSettings* settings = CurrentSettings();
        if (!settings) return;
        tile->dataA = settings->GetTypeData(true, indexTileDeckBase);
        tile->dataB = settings->GetTypeData(false, indexTileDeckBase);
        return;
    }
    std::tie(tile->dataA, tile->dataB) = DeckDraw::SteeredFaces(faces, canSame);
}

void GamePlayGroup::CheckConsecutiveRandom(Domino* tileDeckSpawn) {
    (void)tileDeckSpawn;
    // Runs once the new tile is in the hand, since the miss count depends on whether a match is
    // now possible; ChooseDeckFaces reads the count at the next draw.
    countDeckTileSame = DeckDraw::NextMissCount(CanMatchAnyTile(true, nullptr), countDeckTileSame);
}

void GamePlayGroup::ActionClickDeck(bool newGameOpen) {
    if (!deckDomino.empty()) {
        Domino* tile = deckDomino.front();
        // The entry needs the hand tile as it was before this draw, so it is recorded ahead of
        // SelectedTitleHolding.
        if (newGameOpen)
            if (UndoGroup* undo = UndoGroups()) undo->AddDataUndo(titleHolding, tile, true, false);
        deckDomino.erase(deckDomino.begin());
        ChooseDeckFaces(tile);
        if (newGameOpen) ReminderTitlePreviousMatch(titleHolding);
        tile->SetupFaceDomino();
        tile->UnlockTile(true);
        SelectedTitleHolding(tile, true, true, false);
        if (tile->anim) {
            tile->anim->ResetTrigger("Spawn");
            tile->anim->SetBool("avaiabeop", true);
        }
        // Reset before the event, so that its listeners read a streak of 0.
        currentStreakBonus = 0;
        indexSoundPlay = 0;
        EventController::RaiseEvent(EventList::GamePlay::ADD_STREAK_BONUS);
        EventController::RaiseEvent(EventList::Tutorial::COMPLETE_TUTORIAL_DECK_HELPER);
        CheckConsecutiveRandom(tile);
        if (newGameOpen) CheckUndoTutorial();
    }
    MoveAllTileDeck();
    // The sequence moves on even when this draw was steered, so a steered draw uses up its
    // authored entry instead of leaving it for the next one.
    indexTileDeckBase += 1;
}

void GamePlayGroup::CheckUndoTutorial() {
    const PlayerSecret* player = PlayerData();
    if (!player || player->passTutorialUndo || IsWin()) return;
    if (_previousTile && CanMatchAnyTile(false, _previousTile))
        EventController::RaiseEvent(EventList::Tutorial::TUTORIAL_UNDO);
}

void GamePlayGroup::CheckAddTileBonus() {
    EventController::RaiseEvent(EventList::GamePlay::ADD_STREAK_BONUS);
    auto* sound = SoundController();
    if (currentStreakBonus <= 4) {
        // The streak climbs one note per take: notes 1 to 10.
        static constexpr std::string_view kNotes[] = {
            EventList::Audio::STREAK_PIANO_1, EventList::Audio::STREAK_PIANO_2,
            EventList::Audio::STREAK_PIANO_3, EventList::Audio::STREAK_PIANO_4,
            EventList::Audio::STREAK_PIANO_5, EventList::Audio::STREAK_PIANO_6,
            EventList::Audio::STREAK_PIANO_7, EventList::Audio::STREAK_PIANO_8,
            EventList::Audio::STREAK_PIANO_9, EventList::Audio::STREAK_PIANO_10};
        // The index counts from 1 and the array from 0: 3 plays kNotes[2], while 0 or anything
        // above 10 stays silent.
        if (sound && indexSoundPlay >= 1 && indexSoundPlay <= 10)
            sound->PlaySound(kNotes[indexSoundPlay - 1]);
        return;
    }
    GetCurrentStreakReward();
    if (sound) sound->PlaySound(EventList::Audio::STREAK_PIANO_COMPLETE);
    // The notes go on climbing across a reward, so one earned at index 5 leaves it at 5; only from
    // 10 does the scale start again.
    if (indexSoundPlay > 9) indexSoundPlay = 0;
}

BonusDataReward GamePlayGroup::GetRewardType(int s) {
    if (s == 0) return BonusDataReward::Gold;
    // The order of the tests settles clashes: 50 is a multiple of both 10 and 25 and gives
    // UndoHelper, while 25 and 75 give AddTileHelper.
    if (s % 10 == 0) return BonusDataReward::UndoHelper;
    if (s % 25 == 0) return BonusDataReward::AddTileHelper;
    if (s <= 9) return s == 9 ? BonusDataReward::GoldTileHelper : BonusDataReward::Gold;
    // Counts such as 99 and 199 give the gold tile here; the capped addition keeps the largest int
    // from overflowing.
    return SaturatingAdd(s, 1) % 100 == 0 ? BonusDataReward::GoldTileHelper : BonusDataReward::Gold;
}

void GamePlayGroup::GetCurrentStreakReward() {
    PlayerSecret* player = PlayerData();
    if (!player) return;
    auto* screen = Pool::Get<ScreenInGame>();
    // The count is read before it is raised below, so a player at 9 gets GoldTileHelper now and,
    // at 10, UndoHelper next time.
    switch (GetRewardType(player->currentStreakCount)) {
        case BonusDataReward::Gold: {
            const int amount = engine::Random::Range(5, 15);
            player->AddGold(amount);
            if (screen) screen->AddGoldFromStreakAnim(amount);
            break;
        }
        case BonusDataReward::UndoHelper:
            Wallet::GrantHelper(*player, HelperKind::Undo, 1);
            if (screen)
                screen->AddHelperFromStreakAnim(BonusDataReward::UndoHelper, false, nullptr);
            break;
        case BonusDataReward::AddTileHelper: {
            // The callback may run after the board is destroyed; the Ref then tests false, where a
            // plain this would dangle.
            engine::Ref<GamePlayGroup> self(this);
            // The reward is one tile, however many tile pictures fly to the deck and report
            // their arrival.
            auto added = std::make_shared<bool>(false);
            auto addOne = [self, added] {
                if (*added || !self) return;
                *added = true;
                self->AddTileToDeck(1);
            };
            if (screen)
                screen->AddHelperFromStreakAnim(BonusDataReward::AddTileHelper, true, addOne);
            else
                addOne();
            break;
        }
        case BonusDataReward::GoldTileHelper:
            Wallet::GrantHelper(*player, HelperKind::GoldTile, 1);
            if (screen)
                screen->AddHelperFromStreakAnim(BonusDataReward::GoldTileHelper, false, nullptr);
            break;
    }
    player->currentStreakCount = SaturatingAdd(player->currentStreakCount, 1);
    currentStreakBonus = 0;
    EventController::RaiseEvent(EventList::GamePlay::ADD_STREAK_BONUS);
    if (screen) screen->UpdateStreakRewardImage(false);
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void GamePlayGroup::ReplaceGoldTile() {
    numberGoldTileHelperUse += 1;
    const GameConfig* config = Config();
    if (!config || !config->goldTile) return;
    engine::GameObject* go = engine::Instantiate(config->goldTile, nullptr);
    Domino* gold = go ? go->GetComponent<Domino>() : nullptr;
    if (!gold) return;
    // The tile starts 10 units above the hand's base position and 0.6 forward of it, and
    // AnimationMoveTile takes it from there.
    go->transform()->set_position(basePosHolding + Vector3::forward() * 0.6f +
                                  Vector3::up() * 10.0f);
    go->transform()->set_eulerAngles(config->horizontalTile);
    gold->SpawnAnimTitle();
    if (gold->anim) gold->anim->Play("DominoIdleDown");
    AnimationMoveTile(gold, false, true);
    // Recorded while titleHolding is still the tile being replaced, so it must stay ahead of
    // SelectedTitleHolding.
    if (UndoGroup* undo = UndoGroups()) undo->AddDataUndo(titleHolding, gold, false, false);
    SelectedTitleHolding(gold, false, true, true);
    if (auto* sound = SoundController()) sound->PlaySound(EventList::Audio::GOLD_TILE_TO_HAND);
}

}  // namespace Kavro
