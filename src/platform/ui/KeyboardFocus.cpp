// Moving the keyboard focus among reachable buttons.
#include "platform/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyboardArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine::ui {

namespace {

// Every query rebuilds the list of buttons that can be reached now from the canvas draw order, so
// an index into it holds only within one call. The focus itself is kept as the button, in
// s_Focused, and MoveFocus looks its index up again before it steps. s_Visible decides who holds
// the keyboard: on, the button ring has it; off, a reachable s_Area does. Pressing and the ring's
// rectangle go through the same list, so a button that has just been covered drops out of them
// too.
struct Candidate {
    Button* button;
    Vector2 centre;
    Rect rect;
};

// Buttons whose centres lie within this many pixels of height share a row.
constexpr float kRowTolerance = 40.0f;

std::vector<Candidate> Candidates() {
    CanvasUpdater::UpdateIfStale();
    std::vector<Candidate> out;
    for (const auto& e : CanvasUpdater::drawOrder()) {
        Graphic* g = e.graphic.get();
        if (!g || !e.blocksRaycasts || !e.visible) continue;
        auto* b = g->gameObject()->GetComponent<Button>();
        if (!b || !b->IsInteractable()) continue;
        // One entry per button, from its first graphic that passed every test; a second entry
        // would make Tab stop twice on the same button.
        if (std::any_of(out.begin(), out.end(), [b](const Candidate& c) { return c.button == b; }))
            continue;
        const Rect r = e.rt->cachedRect;
        // Inverted extremes, so the first corner replaces all four values.
        float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        // All four corners are needed: once the object is rotated, any of them can be the
        // outermost.
        for (Vector2 corner :
             {r.min(), r.max(), Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y}}) {
            const Vector3 w = e.rt->cachedWorld().MultiplyPoint3x4(Vector3(corner));
            x0 = std::min(x0, w.x), y0 = std::min(y0, w.y);
            x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
        }
        const Vector2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
        // Only the centre is tested. A button with its edges covered stays in, and one covered at
        // the centre is out even if the rest shows.
        if (EventSystem::FindHandler<IPointerClickHandler>(CanvasUpdater::Raycast(centre)) !=
            b->gameObject())
            continue;
        out.push_back({b, centre, {x0, y0, x1 - x0, y1 - y0}});
    }
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        if (std::fabs(a.centre.y - b.centre.y) > kRowTolerance) return a.centre.y > b.centre.y;
        return a.centre.x < b.centre.x;
    });
    return out;
}

}  // namespace

// `from` must be a valid index into `points`. Next and Previous have no direction and give -1.
int KeyboardFocus::Nearest(const std::vector<Vector2>& points, int from, Move move) {
    Vector2 dir{0, 0};
    switch (move) {
        case Move::Left:
            dir = {-1, 0};
            break;
        case Move::Right:
            dir = {1, 0};
            break;
        case Move::Up:
            dir = {0, 1};
            break;
        case Move::Down:
            dir = {0, -1};
            break;
        case Move::Next:
        case Move::Previous:
            return -1;
    }
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    const Vector2 o = points[static_cast<size_t>(from)];
    for (size_t i = 0; i < points.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        const Vector2 d = points[i] - o;
        const float along = d.x * dir.x + d.y * dir.y;
        // Drops points behind, and those level with the start to within a pixel, which would
        // otherwise count as a move.
        if (along <= 1.0f) continue;
        // The length of the part of d at right angles to dir. Going right, d = (30, 70) gives
        // along 30 and across 70, over the limit of 60, so it is passed over.
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Something far to the side of a little step that way does not lie that way.
        if (across > 2.0f * along) continue;
        // Going right, a point at (100, 30) scores 160 and one at (150, 0) scores 150, so the
        // farther but straighter one wins. On a tie the earlier point stays.
        const float score = along + 2.0f * across;
        if (score < bestScore) bestScore = score, best = static_cast<int>(i);
    }
    return best;
}

KeyboardArea* KeyboardFocus::AreaWithFocus() {
    if (!s_Area || !s_Area->AreaReachable()) return nullptr;
    return s_Visible ? nullptr : s_Area;
}

std::vector<Button*> KeyboardFocus::Reachable() {
    std::vector<Button*> out;
    for (const Candidate& c : Candidates()) out.push_back(c.button);
    return out;
}

// Returning null leaves s_Focused as it is, so a button covered by a popup can be focused again
// once the popup has gone.
Button* KeyboardFocus::focused() {
    Button* b = s_Focused.get();
    if (!b || !b->IsInteractable()) return nullptr;
    for (Button* r : Reachable())
        if (r == b) return b;
    return nullptr;
}

void KeyboardFocus::Focus(Button* button) {
    s_Focused = button;
}

void KeyboardFocus::Clear() {
    s_Focused = nullptr;
    s_Visible = false;
}

void KeyboardFocus::MoveFocus(Move move) {
    const std::vector<Candidate> all = Candidates();
    if (all.empty()) {
        Clear();
        return;
    }
    // Stays -1 when nothing is focused or the focused button can't be reached now.
    int at = -1;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].button == s_Focused.get()) at = static_cast<int>(i);
    // Read before s_Visible is set below, since the first key after a hidden ring is treated
    // differently.
    const bool shown = s_Visible;
    const bool area = s_Area && s_Area->AreaReachable();
    const int n = static_cast<int>(all.size());
    if (area && (move == Move::Next || move == Move::Previous)) {
        // The area is a stop of its own before the first button.
        if (!shown || at < 0) {
            s_Visible = true;
            // Coming from the area, Tab enters at the first button and Shift+Tab at the last.
            s_Focused = all[move == Move::Next ? 0 : static_cast<size_t>(n - 1)].button;
            return;
        }
        if ((move == Move::Next && at == n - 1) || (move == Move::Previous && at == 0)) {
            // Hiding the ring is what hands the focus to the area: AreaWithFocus returns it from
            // now on.
            s_Visible = false;
            return;
        }
    }
    s_Visible = true;
    if (at < 0 || !shown) {
        // The first key shows the ring where the focus is, or on the default button.
        if (at >= 0) return;
        int pick = 0;
        // Walks backwards so that the last match written is the one earliest in reading order;
        // with no Submit button, pick stays 0.
        for (size_t i = all.size(); i-- > 0;)
            if (all[i].button->shortcut == Button::Shortcut::Submit) pick = static_cast<int>(i);
        s_Focused = all[static_cast<size_t>(pick)].button;
        return;
    }
    std::vector<Vector2> points;
    for (const Candidate& c : all) points.push_back(c.centre);
    int next = at;
    switch (move) {
        case Move::Next:
            next = (at + 1) % n;
            break;
        case Move::Previous:
            // Adding n keeps the left side of % from going negative: with 4 buttons, from 0 it
            // gives 3.
            next = (at + n - 1) % n;
            break;
        default:
            next = Nearest(points, at, move);
            break;
    }
    // No button lies that way: the focus stays put, with the ring showing.
    if (next < 0) return;
    s_Focused = all[static_cast<size_t>(next)].button;
    // A button in a scrolling list brings its neighbours into sight, so the keys can go on
    // down the list past what the view first showed.
    if (auto* list = s_Focused->GetComponentInParent<ScrollRect>())
        if (const RectTransform* rect = s_Focused->rectTransform()) list->KeepInView(*rect);
}

// A hidden ring counts as no focus, so Enter can't press a button the player doesn't see marked.
bool KeyboardFocus::PressFocused() {
    Button* b = focused();
    if (!b || !s_Visible) return false;
    b->Press();
    return true;
}

// Doesn't look at s_Visible, and leaves `out` untouched when it returns false.
bool KeyboardFocus::FocusedRect(Rect& out) {
    Button* b = s_Focused.get();
    if (!b) return false;
    for (const Candidate& c : Candidates()) {
        if (c.button != b) continue;
        out = c.rect;
        return true;
    }
    return false;
}

}  // namespace engine::ui
