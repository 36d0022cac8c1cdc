// The board played from the keyboard: the arrows move a ring from free tile to free tile by
// where they are drawn on screen (across layers; Down below the last row puts it on the deck),
// Enter or Space takes the tile under it as a tap would (or draws on the deck), D draws, U or
// Ctrl+Z undoes, T adds tiles, G asks for the gold tile and R restarts, each through the
// button a tap would press. The ring starts on a tile that can be taken and follows the board
// as tiles leave; a pointer press hides it.
#pragma once

#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/KeyboardArea.h"

namespace engine {
class GameObject;
}

namespace Kavro {

class Domino;

class BoardKeyboard : public _BaseBehaviour, public engine::ui::KeyboardArea {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    bool AreaReachable() const override;
    void AreaMove(engine::ui::KeyboardFocus::Move move) override;
    void AreaSubmit() override;

    // The tile under the ring (the deck's first tile when the ring is on the deck); null while
    // the ring is hidden or the board holds the focus no longer.
    Domino* RingTile() const;
    bool ringOnDeck() const { return m_OnDeck; }
    // The tile the ring is on, shown or not (null on the deck).
    Domino* focused() const { return m_Focused.get(); }
    // Shows the ring on this board tile (a test or a hint choosing where it stands).
    void Focus(Domino* tile);
    // Where a tile is drawn: the middle of its top on screen (pixels, y up); false off screen.
    bool ScreenPoint(const Domino& tile, engine::Vector2& out) const;

private:
    struct Spot {
        Domino* tile;
        engine::Vector2 point;
    };
    // The free board tiles with their screen points, in board order.
    std::vector<Spot> FreeTiles() const;
    Domino* DeckTile() const;
    // Puts the ring back on the board after tiles left or a level began.
    void Follow();
    void FocusTile(Domino* tile, engine::Vector2 point);
    void StartRing();
    void BoardKeys();

    engine::Ref<Domino> m_Focused;
    engine::Ref<engine::GameObject> m_Level;  // the level the focus belongs to
    engine::Vector2 m_LastPoint;              // where the ring last was, for following
    bool m_OnDeck = false;
    bool m_Visible = false;
};

}  // namespace Kavro
