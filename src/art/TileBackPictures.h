// The themed drawings on tile backs (bats, gifts, anchors, a skyline...): each names its back at
// a glance, where the plain patterns of TileBackArt would only differ by colour.
#pragma once

#include "platform/math/Color.h"

namespace art {

class CairoCanvas;

class TileBackPictures {
public:
    enum Picture {
        kBats = 100,
        kGhosts,
        kWeb,
        kTrees,
        kGifts,
        kCanes,
        kNorthStar,
        kHolly,
        kBells,
        kLollipops,
        kSprinkles,
        kDonuts,
        kSwirl,
        kCompass,
        kPalms,
        kGems,
        kAnchors,
        kShipWheel,
        kSkulls,
        kAurora,
        kSwords,
        kCastle,
        kBunting,
        kWeave,
        kCoins,
        kLaurel,
        kFlag,
        kSkyline,
        kGalaxy,
    };

    // Draws that picture over the back's 256x128 face; false for a number that is none.
    static bool Draw(const CairoCanvas& k, int picture, engine::Color base, engine::Color accent);
};

}  // namespace art
