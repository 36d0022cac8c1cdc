// The list of keys: how to play the board and move through screens and popups without a
// pointer. F1 or ? opens it from anywhere (HelpKeys); Esc or its close button closes it.
#pragma once

#include "ui/BasePopup.h"

namespace Kavro {

class PopupKeys : public BasePopup {
public:
    // What each key does, one per line: the key, a tab, what it does.
    static constexpr const char* LINES =
        "On the board\n"
        "Arrows\tmove the ring to the next free tile that way\n"
        "Down (last row)\tput the ring on the deck\n"
        "Enter, Space\ttake the tile (on the deck: draw)\n"
        "D\tdraw from the deck\n"
        "U, Ctrl+Z\tundo\n"
        "T\tadd tiles\n"
        "G\tgold tile\n"
        "R\trestart the level\n"
        "Esc\tsettings\n"
        "Everywhere\n"
        "Tab, Shift+Tab\tnext or previous button (and back to the board)\n"
        "Arrows\tthe button that way\n"
        "Enter, Space\tpress it\n"
        "Esc\tclose, or go back\n"
        "F1, ?\tthis list";
};

}  // namespace Kavro
