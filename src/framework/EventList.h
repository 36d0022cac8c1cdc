// Every event name of the game. A name joins a domain and an upper-case name with a dot;
// handlers compare names with plain equality, so raise and test through these constants.
#pragma once

#include <string_view>

namespace Kavro {

// Defines event and sound names as compile-time text, grouped in nested structs that serve purely
// as scopes. A raiser passes one of these constants, and a handler such as
// GameController::OnEventRaise compares the incoming text with them one after another. A mistyped
// constant fails to compile, while a mistyped literal would simply match nothing. No two constants
// share a text, and that must hold, or the first matching branch would take the other's event. The
// views point at string literals, so they stay valid for the whole run.
struct EventList {
    static constexpr std::string_view NONE = "NONE";
    // Marks the player record for saving at the end of the frame.
    static constexpr std::string_view SAVE_DATA = "SAVE_DATA";

    struct GamePlay {
        // GameController answers by starting the player's current level and stopping the confetti.
        // It also raises this itself at start-up when it does not open the home screen.
        static constexpr std::string_view NEW_GAME = "GamePlay.NEW_GAME";
        // Raised at start-up in place of NEW_GAME once the player's level has reached
        // levelBackHome, 5 by default, and the scene has a home screen.
        static constexpr std::string_view SCREEN_HOME = "GamePlay.SCREEN_HOME";
        // May arrive twice for one level. GameController reads the board state first and runs its
        // game-over step only if the state was not yet Won.
        static constexpr std::string_view LEVEL_WIN = "GamePlay.LEVEL_WIN";
        static constexpr std::string_view LEVEL_LOSE = "GamePlay.LEVEL_LOSE";
        // GameController answers with the board's SetFinishPlay; its branch does not itself step
        // the level or report a game over.
        static constexpr std::string_view LEVEL_SKIP = "GamePlay.LEVEL_SKIP";
        static constexpr std::string_view END_LEVEL_ADS = "GamePlay.END_LEVEL_ADS";
        static constexpr std::string_view SELECTED_TILE = "GamePlay.SELECTED_TILE";
        static constexpr std::string_view ADD_STREAK_BONUS = "GamePlay.ADD_STREAK_BONUS";
        // This name and the next two are requests, not reports: GameController tries to take one
        // helper from the stock and opens the matching popup when that fails. Raising one does not
        // mean the helper was used.
        static constexpr std::string_view ADD_TILE_HELPER = "GamePlay.ADD_TILE_HELPER";
        static constexpr std::string_view GOLD_TILE_HELPER = "GamePlay.GOLD_TILE_HELPER";
        // The text ends in HELPERS although the constant does not. A literal spelled after the
        // constant, GamePlay.UNDO_HELPER, would not match.
        static constexpr std::string_view UNDO_HELPER = "GamePlay.UNDO_HELPERS";
        static constexpr std::string_view TUTORIAL_CHECK = "GamePlay.TUTORIAL_CHECK";
        static constexpr std::string_view APPLY_AB_TEST = "GamePlay.APPLY_AB_TEST";
        static constexpr std::string_view ADD_GOLD = "GamePlay.ADD_GOLD";
        static constexpr std::string_view ON_CLAIM_GOLD = "GamePlay.ON_CLAIM_GOLD";
        static constexpr std::string_view ON_SOUND_SETTING = "GamePlay.ON_SOUND_SETTING";
        static constexpr std::string_view ON_MUSIC_SETTING = "GamePlay.ON_MUSIC_SETTING";
        static constexpr std::string_view IAP_PRODUCT_REQUEST = "GamePlay.IAP_PRODUCT_REQUEST";
        static constexpr std::string_view IAP_RESTORE_PRODUCT_REQUEST =
            "GamePlay.IAP_RESTORE_PRODUCT_REQUEST";
        static constexpr std::string_view IAP_SUCCESS_PRODUCT = "GamePlay.IAP_SUCCESS_PRODUCT";
        static constexpr std::string_view IAP_FAIL_PRODUCT = "GamePlay.IAP_FAIL_PRODUCT";
        static constexpr std::string_view SPAWN_ALLY = "GamePlay.SPAWN_ALLY";
        static constexpr std::string_view SPAWN_ENEMY = "GamePlay.SPAWN_ENEMY";
        // Waited for by the template tutorial sequence; nothing raises them.
        static constexpr std::string_view GAME_EVENT_1 = "EventList.GamePlay.GAME_EVENT_1";
        // Both texts carry an extra "EventList." in front, so code that splits a name at its first
        // dot gets EventList as the domain here, not GamePlay.
        static constexpr std::string_view GAME_EVENT_2 = "EventList.GamePlay.GAME_EVENT_2";
    };

    // Raised by the wallet after gold or a helper stock changed (see data/Wallet.h).
    struct Wallet {
        // This nested Wallet only holds names; the Wallet whose TakeHelper GameController calls is
        // a different one, so write EventList::Wallet when an event is meant.
        static constexpr std::string_view GOLD_CHANGED = "Wallet.GOLD_CHANGED";
        static constexpr std::string_view HELPER_CHANGED = "Wallet.HELPER_CHANGED";
    };

    struct Tutorial {
        static constexpr std::string_view TUTORIAL_UNDO = "Tutorial.TUTORIAL_UNDO";
        static constexpr std::string_view TUTORIAL_GOLD_TILE = "Tutorial.TUTORIAL_GOLD_TILE";
        static constexpr std::string_view TUTORIAL_ALBUM = "Tutorial.TUTORIAL_ALBUM";
        static constexpr std::string_view TUTORIAL_WOODEN_TILE = "Tutorial.TUTORIAL_WOODEN_TILE";
        static constexpr std::string_view TUTORIAL_BREAD_TILE = "Tutorial.TUTORIAL_BREAD_TILE";
        static constexpr std::string_view COMPLETE_TUTORIAL_1 = "Tutorial.COMPLETE_TUTORIAL_1";
        static constexpr std::string_view COMPLETE_TUTORIAL_DECK_HELPER =
            "Tutorial.COMPLETE_TUTORIAL_DECK_HELPER";
        // GameController raises this only when the gold tile was given while its hint was on
        // screen. A gold tile taken from the stock does not raise it.
        static constexpr std::string_view COMPLETE_TUTORIAL_GOLD_TILE =
            "Tutorial.COMPLETE_TUTORIAL_GOLD_TILE";
        // Raised after an undo from the stock as well as after the hinted one, so it can arrive
        // when no undo hint is showing.
        static constexpr std::string_view COMPLETE_TUTORIAL_UNDO =
            "Tutorial.COMPLETE_TUTORIAL_UNDO";
        static constexpr std::string_view COMPLETE_TUTORIAL_ALBUM_P1 =
            "Tutorial.COMPLETE_TUTORIAL_ALBUM_P1";
        static constexpr std::string_view COMPLETE_TUTORIAL_ALBUM_P2 =
            "Tutorial.COMPLETE_TUTORIAL_ALBUM_P2";
        static constexpr std::string_view COMPLETE_TUTORIAL_WOODEN_TILE =
            "Tutorial.COMPLETE_TUTORIAL_WOODEN_TILE";
        static constexpr std::string_view COMPLETE_TUTORIAL_BREAD_TILE =
            "Tutorial.COMPLETE_TUTORIAL_BREAD_TILE";
    };

    struct Service {
        static constexpr std::string_view LOAD_SCENE = "Service.LOAD_SCENE";
        static constexpr std::string_view INIT_DONE = "Service.INIT_DONE";
        static constexpr std::string_view LOGIN_DONE = "Service.LOGIN_DONE";
        static constexpr std::string_view FIREBASE_LOADED = "Service.FIREBASE_LOADED";
        static constexpr std::string_view FACEBOOK_LOADED = "Service.FACEBOOK_LOADED";
        static constexpr std::string_view REMOTE_CONFIG_LOADED = "Service.REMOTE_CONFIG_LOADED";
        static constexpr std::string_view INIT_IAP_DONE = "Service.INIT_IAP_DONE";
        static constexpr std::string_view INIT_AD_DONE = "Service.INIT_AD_DONE";
        static constexpr std::string_view CHECK_SHOW_BANNER_ADS = "Service.CHECK_SHOW_BANNER_ADS";
        static constexpr std::string_view ON_ADD_ANALYTIC_SAVE_DATA =
            "Service.ON_ADD_ANALYTIC_SAVE_DATA";
        // Carries a count in p0, which must be boxed as int64_t: GameController reads it with
        // As<int64_t>, so an int32_t 3 gives null and is ignored, while an int64_t 3 can lead to
        // the event inter_3.
        static constexpr std::string_view PUSH_SHOW_INTER = "Service.PUSH_SHOW_INTER";
        static constexpr std::string_view SHOW_INTER_DONE = "Service.SHOW_INTER_DONE";
        static constexpr std::string_view SHOW_REWARD = "Service.SHOW_REWARD";
        static constexpr std::string_view COUNT_ONE_SEC = "Service.COUNT_ONE_SEC";
        static constexpr std::string_view UPDATE_TIME_SERVER = "Service.UPDATE_TIME_SERVER";
    };

    // Sound ids, matched against the ids of the sound controller's records.
    struct Audio {
        // Changing a text here means changing the id in the matching record too, since the two are
        // compared as text.
        static constexpr std::string_view NONE = "Audio.NONE";
        static constexpr std::string_view BACKGROUND = "Audio.BACKGROUND";
        static constexpr std::string_view CLICK_BUTTON = "Audio.CLICK_BUTTON";
        static constexpr std::string_view CLICK_BUTTON_PLAY = "Audio.CLICK_BUTTON_PLAY";
        static constexpr std::string_view CLICK_BUTTON_OTHER = "Audio.CLICK_BUTTON_OTHER";
        static constexpr std::string_view CLICK_WRONG_TILE = "Audio.CLICK_WRONG_TILE";
        static constexpr std::string_view DOMINO_FLY_BOARD_HAND = "Audio.DOMINO_FLY_BOARD_HAND";
        static constexpr std::string_view DOMINO_CONTACT_HAND = "Audio.DOMINO_CONTACT_HAND";
        static constexpr std::string_view BREAD_CONTACT_HAND = "Audio.BREAD_CONTACT_HAND";
        static constexpr std::string_view DOMINO_DECK_TO_HAND = "Audio.DOMINO_DECK_TO_HAND";
        static constexpr std::string_view DOMINO_REVEAL = "Audio.DOMINO_REVEAL";
        static constexpr std::string_view DOMINO_FLIP = "Audio.DOMINO_FLIP";
        static constexpr std::string_view DOMINO_SHUFFLE = "Audio.DOMINO_SHUFFLE";
        static constexpr std::string_view GOLD_TILE_TO_HAND = "Audio.GOLD_TILE_TO_HAND";
        // Played by GameController::AddTileHelper, after the helper is taken and just before three
        // tiles go to the deck.
        static constexpr std::string_view HELPER_ADD_3TILE = "Audio.HELPER_ADD_3TILE";
        // Steps 1 to 10 have a constant each. A name built for step 11 would be
        // Audio.STREAK_PIANO_11, which is not in this list.
        static constexpr std::string_view STREAK_PIANO_1 = "Audio.STREAK_PIANO_1";
        static constexpr std::string_view STREAK_PIANO_2 = "Audio.STREAK_PIANO_2";
        static constexpr std::string_view STREAK_PIANO_3 = "Audio.STREAK_PIANO_3";
        static constexpr std::string_view STREAK_PIANO_4 = "Audio.STREAK_PIANO_4";
        static constexpr std::string_view STREAK_PIANO_5 = "Audio.STREAK_PIANO_5";
        static constexpr std::string_view STREAK_PIANO_6 = "Audio.STREAK_PIANO_6";
        static constexpr std::string_view STREAK_PIANO_7 = "Audio.STREAK_PIANO_7";
        static constexpr std::string_view STREAK_PIANO_8 = "Audio.STREAK_PIANO_8";
        static constexpr std::string_view STREAK_PIANO_9 = "Audio.STREAK_PIANO_9";
        static constexpr std::string_view STREAK_PIANO_10 = "Audio.STREAK_PIANO_10";
        // Also begins with Audio.STREAK_PIANO_, so a test for that prefix alone would take it for
        // a numbered note.
        static constexpr std::string_view STREAK_PIANO_COMPLETE = "Audio.STREAK_PIANO_COMPLETE";
        static constexpr std::string_view TRUMPET_WIN = "Audio.TRUMPET_WIN";
        static constexpr std::string_view GOLD_CLAIM_EFFECT = "Audio.GOLD_CLAIM_EFFECT";
        static constexpr std::string_view CLAIM_GOLD = "Audio.CLAIM_GOLD";
        static constexpr std::string_view CLAIM_TICKET = "Audio.CLAIM_TICKET";
        static constexpr std::string_view OPEN_CHEST_REWARD = "Audio.OPEN_CHEST_REWARD";
        static constexpr std::string_view HOLD_PRINT_PICTURE = "Audio.HOLD_PRINT_PICTURE";
        static constexpr std::string_view COMPLETE_PIECE_PICTURE = "Audio.COMPLETE_PIECE_PICTURE";
        static constexpr std::string_view PICTURE_COMPLETE = "Audio.PICTURE_COMPLETE";
        static constexpr std::string_view TUTORIAL_BREAD_DOOR = "Audio.TUTORIAL_BREAD_DOOR";
        static constexpr std::string_view LUCKY_WHEEL_SPIN = "Audio.LUCKY_WHEEL_SPIN";
        static constexpr std::string_view LUCKY_WHEEL_REWARD = "Audio.LUCKY_WHEEL_REWARD";
        // One click of the wheel's pointer as a piece edge passes it.
        static constexpr std::string_view LUCKY_WHEEL_TICK = "Audio.LUCKY_WHEEL_TICK";
        // The streak notes are "Audio.STREAK_PIANO_" followed by the step number.
        static constexpr std::string_view STREAK_PIANO_ = "Audio.STREAK_PIANO_";
    };
};

}  // namespace Kavro
