// The catalogue of sound ids.
#include "ui/AudioInfo.h"

#include "framework/EventList.h"

namespace Kavro {

// Gathers the ids of EventList::Audio into one ordered list, so that code can walk through them or
// offer them as choices, which separate constants do not allow.
const std::vector<std::string>& AudioInfo::GetAudioEvents() {
    using A = EventList::Audio;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls build nothing. The list is written by hand: an id added to
    // EventList::Audio appears here only once it gets its own line, and the order here is the
    // order callers see, with NONE at index 0.
    static const std::vector<std::string> kIds = {
        std::string(A::NONE),
        std::string(A::BACKGROUND),
        std::string(A::CLICK_BUTTON),
        std::string(A::CLICK_BUTTON_PLAY),
        std::string(A::CLICK_BUTTON_OTHER),
        std::string(A::CLICK_WRONG_TILE),
        std::string(A::DOMINO_FLY_BOARD_HAND),
        std::string(A::DOMINO_CONTACT_HAND),
        std::string(A::BREAD_CONTACT_HAND),
        std::string(A::DOMINO_DECK_TO_HAND),
        std::string(A::DOMINO_REVEAL),
        std::string(A::DOMINO_FLIP),
        std::string(A::DOMINO_SHUFFLE),
        std::string(A::GOLD_TILE_TO_HAND),
        std::string(A::HELPER_ADD_3TILE),
        std::string(A::STREAK_PIANO_1),
        std::string(A::STREAK_PIANO_2),
        std::string(A::STREAK_PIANO_3),
        std::string(A::STREAK_PIANO_4),
        std::string(A::STREAK_PIANO_5),
        std::string(A::STREAK_PIANO_6),
        std::string(A::STREAK_PIANO_7),
        std::string(A::STREAK_PIANO_8),
        std::string(A::STREAK_PIANO_9),
        std::string(A::STREAK_PIANO_10),
        std::string(A::STREAK_PIANO_COMPLETE),
        std::string(A::TRUMPET_WIN),
        std::string(A::GOLD_CLAIM_EFFECT),
        std::string(A::CLAIM_GOLD),
        std::string(A::CLAIM_TICKET),
        std::string(A::OPEN_CHEST_REWARD),
        std::string(A::HOLD_PRINT_PICTURE),
        std::string(A::COMPLETE_PIECE_PICTURE),
        std::string(A::PICTURE_COMPLETE),
        std::string(A::TUTORIAL_BREAD_DOOR),
        std::string(A::LUCKY_WHEEL_SPIN),
        std::string(A::LUCKY_WHEEL_REWARD),
        std::string(A::LUCKY_WHEEL_TICK),
    };
    return kIds;
}

}  // namespace Kavro
