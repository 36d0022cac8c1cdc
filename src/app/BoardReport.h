// What the driver reports about the board, and where it taps a tile: every board tile with its
// name, kind, faces (design ids), door face, status, whether it is free and the screen point
// where a tap reaches it; the hand tile and the deck.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/math/Vector2.h"

namespace engine {
class Scene;
}

namespace Kavro {
class Domino;
class GamePlayGroup;
}  // namespace Kavro

namespace app {

class BoardReport {
public:
    static Kavro::GamePlayGroup* Board(const engine::Scene& scene);
    // Adds levelInit, hand, deck and tiles to a `state` answer.
    static void AddTo(const engine::Scene& scene, nlohmann::ordered_json& state);

    // A point of the screen (engine space, bottom-left) where a tap reaches the tile first,
    // or false when no part of it can be tapped.
    static bool TapPoint(const Kavro::GamePlayGroup& board, const Kavro::Domino& tile,
                         engine::Vector2& point);
    // Busy signals: the board is building a level and does not take taps yet; a routine of
    // the board or of one of its tiles (a flight into the hand, the level's opening) runs.
    static bool Opening(const engine::Scene& scene);
    static bool Animating(const engine::Scene& scene);

    // The board tile of that name; null when there is none.
    static Kavro::Domino* FindTile(const Kavro::GamePlayGroup& board, const std::string& name);
};

}  // namespace app
