// The face rules of deck draws and random faces, shared by the board and the level tools: how
// many designs random faces use at a level, when a draw follows the authored sequence, the
// steered draw from playable faces, and the miss counter.
#pragma once

#include <utility>
#include <vector>

#include "platform/app/Random.h"

namespace Kavro {

struct DeckDraw {
    // Random faces use only the first designs of the theme; more come into play as the player
    // advances.
    static int RandomFaceCount(int level) {
        if (level < 22) return 7;
        if (level < 43) return 8;
        if (level < 70) return 9;
        return 10;
    }

    // The authored sequence is used until `maxMisses` draws in a row gave no play, or when no
    // playable face exists to steer towards.
    static bool UsesAuthoredFaces(int countDeckTileSame, int maxMisses, bool noPlayableFaces) {
        return countDeckTileSame < maxMisses || noPlayableFaces;
    }

    // Two faces from the playable ones: the first always playable, the second too; with
    // `canSame` false (and more than one choice) they differ.
    template <typename T>
    static std::pair<T, T> SteeredFaces(std::vector<T> faces, bool canSame) {
        const int i = engine::Random::Range(0, static_cast<int>(faces.size()));
        const T a = faces[i];
        if (!(faces.size() == 1 || canSame)) faces.erase(faces.begin() + i);
        const T b = faces[engine::Random::Range(0, static_cast<int>(faces.size()))];
        return {a, b};
    }

    // After a draw: back to 0 when the drawn tile, both faces open, matches an unlocked tile.
    static int NextMissCount(bool drawnTileMatches, int countDeckTileSame) {
        return drawnTileMatches ? 0 : countDeckTileSame + 1;
    }
};

}  // namespace Kavro
