// The tracking events of the game flow: level starts, first starts, level ends and helper
// uses. Each reads the shared records at the moment it is pushed.
#pragma once

#include <string>

#include "services/AnalyticEvent.h"

namespace Kavro {
class Game;
class PlayerSecret;
class GamePlayGroup;
class GameConfig;
}  // namespace Kavro

namespace Kavro::TrackingEvent {

// The base of the family: the shared records, from the pool unless set.
class Game : public AnalyticEvent {
public:
    Kavro::Game* m_DataGame = nullptr;
    PlayerSecret* m_DataPlayer = nullptr;
    GamePlayGroup* m_DataGamePlay = nullptr;
    GameConfig* m_DataConfig = nullptr;

    Kavro::Game* DataGame() const;
    PlayerSecret* DataPlayer() const;
    GamePlayGroup* DataGamePlay() const;
    GameConfig* DataConfig() const;
};

class Level : public Game {
public:
    std::string Name() const override { return "LEVEL"; }
    EventParams GetParams() const override;
};

class PlayLevel : public Level {
public:
    std::string Name() const override { return "play_level"; }
};

class PlayLevelFirstTime : public Level {
public:
    std::string Name() const override { return "play_level_first_time"; }
};

class ResultLevel : public Level {
public:
    std::string Name() const override { return "RESULT_LEVEL"; }
    EventParams GetParams() const override;
};

class GameOver : public ResultLevel {
public:
    std::string Name() const override { return "game_over"; }
    EventParams GetParams() const override;
};

class UsedHelper : public Level {
public:
    std::string helper_name;
    explicit UsedHelper(std::string name) : helper_name(std::move(name)) {}
    std::string Name() const override { return "use_helper"; }
    EventParams GetParams() const override;
};

}  // namespace Kavro::TrackingEvent
