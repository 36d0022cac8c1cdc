// Parameters of the tracking events, from the shared records.
#include "services/TrackingEvent.h"

#include "board/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "framework/Game.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"

namespace Kavro::TrackingEvent {

// Builds the parameters of the level events. Each GetParams calls its base class's version first
// and adds its own keys, so a GameOver carries level, time, session_count and result. The records
// come through the Data getters, which prefer a pointer set on the event and otherwise ask the
// pool on each call; GetParams tests them for null and sends a default instead.
Kavro::Game* Game::DataGame() const {
    return m_DataGame ? m_DataGame : Pool::Get<Kavro::Game>();
}
PlayerSecret* Game::DataPlayer() const {
    return m_DataPlayer ? m_DataPlayer : Pool::Get<PlayerSecret>();
}
GamePlayGroup* Game::DataGamePlay() const {
    return m_DataGamePlay ? m_DataGamePlay : Pool::Get<GamePlayGroup>();
}
GameConfig* Game::DataConfig() const {
    return m_DataConfig ? m_DataConfig : Pool::Get<GameConfig>();
}

EventParams Level::GetParams() const {
    EventParams p;
    const PlayerSecret* player = DataPlayer();
    // Without a player record the key is still sent, with 0.
    p.Set("level", player ? player->levelTracking : 0);
    return p;
}

EventParams ResultLevel::GetParams() const {
    EventParams p = Level::GetParams();
    const Kavro::Game* game = DataGame();
    const PlayerSecret* player = DataPlayer();
    p.Set("time", game ? game->TimeFinishLevel() : 0);
    p.Set("session_count", player ? player->LevelSessionCount() : 0);
    return p;
}

EventParams GameOver::GetParams() const {
    EventParams p = ResultLevel::GetParams();
    const GamePlayGroup* board = DataGamePlay();
    // The && also covers a missing board: result is then false, the same value as a lost level.
    p.Set("result", board && board->IsWin());
    return p;
}

EventParams UsedHelper::GetParams() const {
    EventParams p = Level::GetParams();
    p.Set("helper_name", helper_name);
    return p;
}

EventParams LevelWithText::GetParams() const {
    EventParams p = Level::GetParams();
    p.Set(m_Key, m_Value);
    return p;
}

EventParams LevelWithPack::GetParams() const {
    EventParams p = Level::GetParams();
    p.Set("id_name", idName);
    p.Set("position", position);
    return p;
}

}  // namespace Kavro::TrackingEvent
