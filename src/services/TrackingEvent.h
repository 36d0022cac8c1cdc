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

class ClickBtnReplay : public Level {
public:
    std::string Name() const override { return "click_btn_replay"; }
};

class ClickBtnRetry : public Level {
public:
    std::string Name() const override { return "click_btn_retry"; }
};

// A Level event with one text parameter: the shape of the click, charge and placement events.
class LevelWithText : public Level {
public:
    LevelWithText(std::string name, std::string key, std::string value)
        : m_Name(std::move(name)), m_Key(std::move(key)), m_Value(std::move(value)) {}
    std::string Name() const override { return m_Name; }
    EventParams GetParams() const override;

private:
    std::string m_Name, m_Key, m_Value;
};

// "click_btn": "Album", "Collection", "Shop IAP".
class ClickBtnTracking : public LevelWithText {
public:
    explicit ClickBtnTracking(std::string btn_name)
        : LevelWithText("click_btn", "btn_name", std::move(btn_name)) {}
};

// "use_helper" with the way a helper was bought: "Gold" or "Ads".
class AddHelperCharge : public LevelWithText {
public:
    explicit AddHelperCharge(std::string type_charge)
        : LevelWithText("use_helper", "type_charge", std::move(type_charge)) {}
};

// Where an interstitial was shown.
class SFApostition : public LevelWithText {
public:
    explicit SFApostition(std::string position = "")
        : LevelWithText("sfa_position", "position", std::move(position)) {}
};

// Where a rewarded ad was watched.
class SRApostition : public LevelWithText {
public:
    explicit SRApostition(std::string position = "")
        : LevelWithText("sra_position", "position", std::move(position)) {}
};

// A Level event naming a pack and where its button was: the purchase events.
class LevelWithPack : public Level {
public:
    LevelWithPack(std::string name, std::string idName, std::string position)
        : idName(std::move(idName)), position(std::move(position)), m_Name(std::move(name)) {}
    std::string Name() const override { return m_Name; }
    EventParams GetParams() const override;
    std::string idName;
    std::string position;

private:
    std::string m_Name;
};

class ClickBtnBuyIap : public LevelWithPack {
public:
    ClickBtnBuyIap(std::string idName, std::string position)
        : LevelWithPack("click_btn_buy_iap", std::move(idName), std::move(position)) {}
};

class BuyIapSuccessful : public LevelWithPack {
public:
    BuyIapSuccessful(std::string idName, std::string position)
        : LevelWithPack("buy_success", std::move(idName), std::move(position)) {}
};

class BuyIapFailed : public LevelWithPack {
public:
    BuyIapFailed(std::string idName, std::string position)
        : LevelWithPack("buy_iap_failed", std::move(idName), std::move(position)) {}
};

// The developer menu was opened; it was unlocked.
class OpenCheat : public AnalyticEvent {
public:
    std::string Name() const override { return "open_cheat"; }
};

class UnlockCheat : public AnalyticEvent {
public:
    std::string Name() const override { return "unlock_cheat"; }
};

}  // namespace Kavro::TrackingEvent
