// Moving the board's ring, and the board's own keys.
#include "board/BoardKeyboard.h"

#include <cmath>
#include <limits>

#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/ui/Button.h"
#include "ui/ScreenInGame.h"

namespace Kavro {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using Move = engine::ui::KeyboardFocus::Move;

namespace {

// A button pressed by its key exactly as a tap would press it: only while it shows.
void PressShown(engine::ui::Button* button) {
    if (button && button->isActiveAndEnabled()) button->Press();
}

}  // namespace

void BoardKeyboard::OnEnable() {
    engine::ui::KeyboardFocus::SetArea(this);
}

void BoardKeyboard::OnDisable() {
    engine::ui::KeyboardFocus::UnsetArea(this);
}

void BoardKeyboard::OnDestroy() {
    // Withdrawn here as well as in OnDisable, so the focus code is not left holding a destroyed
    // area.
    engine::ui::KeyboardFocus::UnsetArea(this);
}

bool BoardKeyboard::AreaReachable() const {
    const GamePlayGroup* board = GamePlay();
    return isActiveAndEnabled() && board && board->TakesTaps();
}

// Projects the middle of the tile's top face, or its position when it has no collider. On failure,
// with no camera or a point not in front of it, `out` is left untouched; AreaMove relies on that
// for its fallback.
bool BoardKeyboard::ScreenPoint(const Domino& tile, Vector2& out) const {
    const GamePlayGroup* board = GamePlay();
    const engine::Camera* cam = board ? board->BoardCamera() : nullptr;
    if (!cam) return false;
    engine::Vector3 world = tile.transform()->position();
    if (tile.boxCollider) {
        const engine::Bounds b = tile.boxCollider->bounds();
        world = {b.center.x, b.center.y + b.extents.y, b.center.z};
    }
    const engine::Vector3 p = cam->WorldToScreenPoint(world);
    if (p.z <= 0) return false;
    out = {p.x, p.y};
    return true;
}

// Collected afresh on each call with current screen points, because tiles get taken, covered and
// moved between calls. Tiles that cannot be projected are left out.
std::vector<BoardKeyboard::Spot> BoardKeyboard::FreeTiles() const {
    std::vector<Spot> out;
    const GamePlayGroup* board = GamePlay();
    if (!board) return out;
    for (Domino* d : board->listDomino) {
        Vector2 p;
        if (d && d->status == DominoStatus::Unlocked && !d->wasHolding && ScreenPoint(*d, p))
            out.push_back({d, p});
    }
    return out;
}

Domino* BoardKeyboard::DeckTile() const {
    const GamePlayGroup* board = GamePlay();
    if (!board || board->deckDomino.empty()) return nullptr;
    return board->deckDomino.front();
}

Domino* BoardKeyboard::RingTile() const {
    if (!m_Visible || engine::ui::KeyboardFocus::AreaWithFocus() != this) return nullptr;
    // While the ring is on the deck, m_Focused may still name the tile it came from, so m_OnDeck
    // has to be asked first.
    return m_OnDeck ? DeckTile() : m_Focused.get();
}

void BoardKeyboard::FocusTile(Domino* tile, Vector2 point) {
    m_Focused = tile;
    m_OnDeck = false;
    m_LastPoint = point;
}

void BoardKeyboard::Focus(Domino* tile) {
    Vector2 p;
    if (!tile || !ScreenPoint(*tile, p)) return;
    FocusTile(tile, p);
    const GamePlayGroup* board = GamePlay();
    // Recording the level keeps the next Follow from seeing a change and replacing this choice
    // through StartRing.
    m_Level = board ? board->currentLevelObj.get() : nullptr;
    m_Visible = true;
}

void BoardKeyboard::StartRing() {
    // A tile that can be taken, the lowest on screen (nearest the hand); else any free tile.
    const GamePlayGroup* board = GamePlay();
    const Domino* hand = board ? board->titleHolding.get() : nullptr;
    const std::vector<Spot> free = FreeTiles();
    int best = -1;
    bool bestTakes = false;
    for (size_t i = 0; i < free.size(); ++i) {
        const Spot& s = free[i];
        const bool takes = !hand || hand->CheckSameType(*s.tile, false);
        // A tile that can be taken beats one that cannot; between equals the smaller y wins. Given
        // y 300 (no match), 500 (match) and 400 (match), the choice moves from the first to the
        // second to the third. An empty hand makes all of them count as matches.
        if (best < 0 || (takes && !bestTakes) ||
            (takes == bestTakes && s.point.y < free[static_cast<size_t>(best)].point.y))
            best = static_cast<int>(i), bestTakes = takes;
    }
    if (best >= 0)
        FocusTile(free[static_cast<size_t>(best)].tile, free[static_cast<size_t>(best)].point);
    else
        m_Focused = nullptr, m_OnDeck = DeckTile() != nullptr;
    m_Level = board ? board->currentLevelObj.get() : nullptr;
}

void BoardKeyboard::Follow() {
    const GamePlayGroup* board = GamePlay();
    if (!board) return;
    if (m_Level.get() != board->currentLevelObj.get()) {
        StartRing();
        return;
    }
    if (m_OnDeck) {
        if (DeckTile()) return;
        // With the deck used up, the ring falls through to the tiles: back to m_Focused if that is
        // still free, otherwise to the nearest one.
        m_OnDeck = false;
    }
    const std::vector<Spot> free = FreeTiles();
    for (const Spot& s : free)
        if (s.tile == m_Focused.get()) {
            // Refreshed on each pass while the tile is free, so that when it goes, the search
            // below starts from where it was last seen.
            m_LastPoint = s.point;
            return;
        }
    // The tile left (or an undo covered it): the free tile nearest to where the ring was.
    const Spot* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Spot& s : free) {
        const float d = (s.point - m_LastPoint).sqrMagnitude();
        if (d < best) best = d, nearest = &s;
    }
    if (nearest)
        FocusTile(nearest->tile, nearest->point);
    else
        m_Focused = nullptr, m_OnDeck = DeckTile() != nullptr;
}

// Tries the deck's own moves first, then the nearest free tile that way, and last the step down to
// the deck. If none applies, the ring stays put.
void BoardKeyboard::AreaMove(Move move) {
    if (!m_Visible || (!m_Focused && !m_OnDeck)) {
        // The first key shows the ring where it stands.
        m_Visible = true;
        if (!m_Focused && !m_OnDeck) StartRing();
        return;
    }
    GamePlayGroup* board = GamePlay();
    if (m_OnDeck && move == Move::Down) {
        if (board) board->ActionClickDeck(true);
        return;
    }
    const std::vector<Spot> free = FreeTiles();
    if (m_OnDeck && move == Move::Up)
        for (const Spot& s : free)
            if (s.tile == m_Focused.get()) {
                // Back up to the tile the ring came down from.
                FocusTile(s.tile, s.point);
                return;
            }
    std::vector<Vector2> points;
    for (const Spot& s : free) points.push_back(s.point);
    Vector2 from = m_LastPoint;
    if (m_OnDeck)
        if (const Domino* deck = DeckTile()) ScreenPoint(*deck, from);
    // The start point goes last, after the free tiles, so a result below `at` is also an index
    // into `free`. With 5 free tiles `at` is 5 and results 0 to 4 name tiles; anything else means
    // there is nowhere to go.
    points.push_back(from);
    const int at = static_cast<int>(points.size()) - 1;
    const int next = engine::ui::KeyboardFocus::Nearest(points, at, move);
    if (next >= 0 && next < at) {
        FocusTile(free[static_cast<size_t>(next)].tile, free[static_cast<size_t>(next)].point);
        return;
    }
    // Below the last row lies the deck; the ring keeps its tile, for Up to come back to.
    if (move == Move::Down && !m_OnDeck && DeckTile()) m_OnDeck = true;
}

// As with a move, the first press just brings up a hidden ring, so the player sees what is
// selected before a second press acts on it.
void BoardKeyboard::AreaSubmit() {
    if (!m_Visible || (!m_Focused && !m_OnDeck)) {
        m_Visible = true;
        if (!m_Focused && !m_OnDeck) StartRing();
        return;
    }
    GamePlayGroup* board = GamePlay();
    if (!board) return;
    if (m_OnDeck) {
        if (DeckTile()) board->ActionClickDeck(true);
        return;
    }
    // m_Focused cannot be null here: the first check returned when there was neither a tile nor
    // the deck, and the deck case has just been handled.
    board->TapTile(m_Focused.get());
}

// These shortcuts do not look at m_Visible, so they work while the ring is hidden.
void BoardKeyboard::BoardKeys() {
    GamePlayGroup* board = GamePlay();
    auto* screen = Pool::Get<ScreenInGame>();
    if (!board || !screen) return;
    if (Input::GetKeyDown(KeyCode::D) && DeckTile()) board->ActionClickDeck(true);
    const bool ctrl = Input::GetKey(KeyCode::LeftControl);
    if (Input::GetKeyDown(KeyCode::U) || (ctrl && Input::GetKeyDown(KeyCode::Z)))
        PressShown(screen->undoHelper.get());
    if (Input::GetKeyDown(KeyCode::T)) PressShown(screen->addTitleHelper.get());
    if (Input::GetKeyDown(KeyCode::G)) PressShown(screen->goldTileHelper.get());
    if (Input::GetKeyDown(KeyCode::R)) PressShown(screen->btnRestart.get());
}

void BoardKeyboard::Update() {
    const bool touchBegan =
        Input::touchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began;
    // Done before the reachability check, so a click or touch hides the ring even while the board
    // takes no taps. The focused tile is kept, and the next key shows the ring there again if it
    // is still free.
    if (Input::GetMouseButtonDown(0) || touchBegan) m_Visible = false;
    if (!AreaReachable()) return;
    // Follow runs before the keys, so the ring has settled on a current tile before a shortcut
    // changes the board.
    Follow();
    BoardKeys();
}

}  // namespace Kavro
