// Where the board's own play stands, apart from which screen has the focus.
#pragma once

#include <cstdint>

namespace Kavro {

enum class BoardState : int32_t {
    Opening,  // a level is being laid out; taps wait
    Playing,  // free tiles can be taken
    Won,      // the level was won; its reward and the level step are done once
    Lost,     // the level was lost
};

const char* BoardStateName(BoardState state);

}  // namespace Kavro
