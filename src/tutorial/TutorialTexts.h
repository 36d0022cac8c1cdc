// The tutorial's sentences, kept in assets/TutorialTexts.json so that they can be reworded
// without a build: one per hint panel, and the titles, texts and button label of the two
// special-tile popups.
#pragma once

#include <string>
#include <string_view>

namespace Kavro {

struct TutorialTexts {
    std::string tutLevel_1 = "Tap a tile that matches your tile";
    std::string tutDeckHelper = "No match? Tap the deck for a new tile";
    std::string tutStrekBonus = "One more in a row fills the bar and wins a reward!";
    std::string tutGoldTileBonus = "Stuck? The gold tile matches any tile. Try it for free!";
    std::string tutUndo = "Your last tile had a match! Undo the draw, free this time";
    std::string woodenTitle = "Door Tiles";
    std::string woodenText =
        "A door shows one face at a time. Each tile you take flips every door.";
    std::string breadTitle = "Bread Tiles";
    std::string breadText =
        "Two halves share one loaf. Tap either half: the one that matches comes to your hand.";
    std::string continueLabel = "Continue";

    // assets/<name>.json over these defaults; a missing file or member is logged by the reader
    // and keeps its default, and an empty text is refused (a panel never shows blank).
    static TutorialTexts Load(std::string_view name = "TutorialTexts");
};

}  // namespace Kavro
