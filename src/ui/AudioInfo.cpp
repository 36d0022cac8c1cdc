// The catalogue of sound ids.
#include "ui/AudioInfo.h"

namespace Kavro {

const std::vector<std::string>& AudioInfo::GetAudioEvents() {
    static const std::vector<std::string> kIds = [] {
        std::vector<std::string> ids = {
            "Audio.NONE",
            "Audio.BACKGROUND",
            "Audio.CLICK_BUTTON",
            "Audio.CLICK_BUTTON_PLAY",
            "Audio.CLICK_BUTTON_OTHER",
            "Audio.CLICK_WRONG_TILE",
            "Audio.DOMINO_FLY_BOARD_HAND",
            "Audio.DOMINO_CONTACT_HAND",
            "Audio.BREAD_CONTACT_HAND",
            "Audio.DOMINO_DECK_TO_HAND",
            "Audio.DOMINO_REVEAL",
            "Audio.DOMINO_FLIP",
            "Audio.DOMINO_SHUFFLE",
            "Audio.GOLD_TILE_TO_HAND",
            "Audio.HELPER_ADD_3TILE",
        };
        for (int n = 1; n <= 10; ++n) ids.push_back("Audio.STREAK_PIANO_" + std::to_string(n));
        for (const char* id :
             {"Audio.STREAK_PIANO_COMPLETE", "Audio.TRUMPET_WIN", "Audio.GOLD_CLAIM_EFFECT",
              "Audio.CLAIM_GOLD", "Audio.CLAIM_TICKET", "Audio.OPEN_CHEST_REWARD",
              "Audio.HOLD_PRINT_PICTURE", "Audio.COMPLETE_PIECE_PICTURE", "Audio.PICTURE_COMPLETE",
              "Audio.TUTORIAL_BREAD_DOOR", "Audio.LUCKY_WHEEL_SPIN", "Audio.LUCKY_WHEEL_REWARD"})
            ids.emplace_back(id);
        return ids;
    }();
    return kIds;
}

}  // namespace Kavro
