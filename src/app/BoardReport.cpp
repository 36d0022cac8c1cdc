// Reading the board for the driver.
#include "app/BoardReport.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/Domino.h"
#include "board/DominoRules.h"
#include "board/GamePlayGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace app {

using json = nlohmann::ordered_json;
using Kavro::Domino;
using Kavro::GamePlayGroup;

namespace {

// Turns the current board into JSON for the driver and answers its questions about tiles and
// running animations. AddTo looks up the board in the scene and passes the held tile and the
// listed tiles through Describe, which asks TapPoint for a screen position where a ray really
// meets the tile. Screen positions leave here with y counted from the top, while TapPoint hands
// its caller the engine's own coordinates. Nothing is cached about the board, so each call reports
// the scene as it stands.
const char* TypeName(Kavro::DominoType t) {
    switch (t) {
        case Kavro::DominoType::Normal:
            return "Normal";
        case Kavro::DominoType::Moves:
            return "Moves";
        case Kavro::DominoType::Gold:
            return "Gold";
        case Kavro::DominoType::DoorFlip:
            return "DoorFlip";
        case Kavro::DominoType::Bread:
            return "Bread";
    }
    return "Unknown";
}

// A face without an id becomes JSON null, so "faces" keeps two entries.
json Id(const std::string* id) {
    return id ? json(*id) : json(nullptr);
}

// Flips y from the engine's bottom origin to a top origin: on a screen 720 high, y = 700 becomes
// 20.
json TopLeft(engine::Vector2 p) {
    return {{"x", p.x}, {"y", float(engine::Screen::height()) - p.y}};
}

json Describe(const GamePlayGroup& board, const Domino& tile, bool onBoard) {
    json j = {{"name", tile.gameObject()->name()},
              {"type", TypeName(tile.type)},
              {"faces", json::array({Id(tile.IdA()), Id(tile.IdB())})},
              {"doorFace", tile.doorFace == Kavro::DominoDoorFace::TypeA ? "TypeA" : "TypeB"},
              {"status", tile.status == Kavro::DominoStatus::Unlocked ? "Unlocked" : "Locked"}};
    // The held tile gets no "free" key at all; a listed tile without a collider reports false.
    if (onBoard) {
        static const int tileLayer = engine::LayerMask::GetMask({"Domino"});
        std::vector<engine::BoxCollider*> scratch;
        j["free"] =
            tile.boxCollider ? !Kavro::IsCovered(*tile.boxCollider, tileLayer, scratch) : false;
    }
    // Where the tile is drawn (the middle of its top), and where a tap reaches it first.
    json point = nullptr;
    if (const engine::Camera* cam = board.BoardCamera(); cam && tile.boxCollider) {
        const engine::Bounds b = tile.boxCollider->bounds();
        const engine::Vector3 s =
            cam->WorldToScreenPoint({b.center.x, b.center.y + b.extents.y, b.center.z});
        // A point behind the camera has no usable projection, so "point" stays null. Unlike "tap",
        // it may lie off screen or under another tile.
        if (s.z > 0) point = TopLeft({s.x, s.y});
    }
    j["point"] = point;
    engine::Vector2 p;
    j["tap"] = BoardReport::TapPoint(board, tile, p) ? TopLeft(p) : json(nullptr);
    return j;
}

bool OnScreen(engine::Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= engine::Screen::width() &&
           p.y <= engine::Screen::height();
}

}  // namespace

GamePlayGroup* BoardReport::Board(const engine::Scene& scene) {
    return scene.FindObjectOfType<GamePlayGroup>(/*includeInactive=*/true);
}

// Searches listDomino only, not the hand or the deck; with duplicate names the first in list order
// wins.
Domino* BoardReport::FindTile(const GamePlayGroup& board, const std::string& name) {
    for (Domino* d : board.listDomino)
        if (d && d->gameObject()->name() == name) return d;
    return nullptr;
}

bool BoardReport::Opening(const engine::Scene& scene) {
    const GamePlayGroup* board = Board(scene);
    return board && board->IsInGame() && board->state() == Kavro::BoardState::Opening;
}

// True while the board, the held tile or any listed or deck tile has routines running; null
// entries count as idle.
bool BoardReport::Animating(const engine::Scene& scene) {
    const GamePlayGroup* board = Board(scene);
    if (!board) return false;
    if (board->HasRoutines()) return true;
    const auto running = [](const Domino* d) { return d && d->HasRoutines(); };
    return running(board->titleHolding) ||
           std::any_of(board->listDomino.begin(), board->listDomino.end(), running) ||
           std::any_of(board->deckDomino.begin(), board->deckDomino.end(), running);
}

// Samples a 7 by 7 grid over the tile's face and takes the first point whose ray hits this tile's
// own collider. `point` is written only on success.
bool BoardReport::TapPoint(const GamePlayGroup& board, const Domino& tile, engine::Vector2& point) {
    const engine::Camera* cam = board.BoardCamera();
    if (!cam || !tile.boxCollider || !tile.gameObject()->activeInHierarchy()) return false;
    const engine::OrientedBox box = tile.boxCollider->WorldBox();
    const engine::Vector3 axes[3] = {box.axis[0] * box.halfExtents.x,
                                     box.axis[1] * box.halfExtents.y,
                                     box.axis[2] * box.halfExtents.z};
    // The two long sides of the tile span its face; try its centre first, then outwards.
    int thin = 0;
    // Half extents (0.5, 0.1, 1) give thin = 1, so u is the z half axis and v the x half axis. On
    // a tie the lower index stays.
    for (int i = 1; i < 3; ++i)
        if (box.halfExtents[i] < box.halfExtents[thin]) thin = i;
    const engine::Vector3 u = axes[(thin + 1) % 3], v = axes[(thin + 2) % 3];
    // Fractions of the half axes: 0.85 still lies inside the edge, so a tile with only a rim
    // showing can be found.
    static constexpr float kSteps[] = {0.0f, 0.3f, -0.3f, 0.6f, -0.6f, 0.85f, -0.85f};
    for (float a : kSteps) {
        for (float b : kSteps) {
            const engine::Vector3 world = box.center + u * a + v * b;
            const engine::Vector3 screen = cam->WorldToScreenPoint(world);
            if (screen.z <= 0) continue;
            const engine::Vector2 p{screen.x, screen.y};
            if (!OnScreen(p)) continue;
            engine::RaycastHit hit;
            const engine::Ray ray = cam->ScreenPointToRay({p.x, p.y, 0});
            // Another collider in maskBar hit instead means this spot is covered, and the search
            // goes on.
            if (engine::Physics::Raycast(ray, hit, 200.0f, board.maskBar,
                                         engine::QueryTriggerInteraction::Collide) &&
                hit.collider == tile.boxCollider) {
                point = p;
                return true;
            }
        }
    }
    return false;
}

// Without a board `state` is left untouched, so its keys are absent rather than null.
void BoardReport::AddTo(const engine::Scene& scene, json& state) {
    const GamePlayGroup* board = Board(scene);
    if (!board) return;
    state["levelInit"] = board->levelInit;
    state["board"] = Kavro::BoardStateName(board->state());
    state["hand"] =
        board->titleHolding ? Describe(*board, *board->titleHolding, false) : json(nullptr);
    state["deck"] = board->deckDomino.size();
    json tiles = json::array();
    // Null entries are dropped, so an index in "tiles" need not match one in listDomino.
    for (const Domino* d : board->listDomino)
        if (d) tiles.push_back(Describe(*board, *d, true));
    state["tiles"] = tiles;
}

}  // namespace app
