// Names of the board states, as the driver reports them.
#include "board/BoardState.h"

namespace Kavro {

const char* BoardStateName(BoardState state) {
    switch (state) {
        case BoardState::Opening:
            return "opening";
        case BoardState::Playing:
            return "playing";
        case BoardState::Won:
            return "won";
        case BoardState::Lost:
            return "lost";
    }
    return "opening";
}

}  // namespace Kavro
