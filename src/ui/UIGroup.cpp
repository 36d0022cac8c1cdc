// Screen bookkeeping: showing, hiding, the focus stack and the bottom bar.
#include "ui/UIGroup.h"

#include "ui/PopupTilebackCollection.h"

#include "board/GamePlayGroup.h"
#include "framework/Game.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "ui/BasePopup.h"
#include "ui/GoldGroup.h"
#include "ui/ScreenUI.h"
#include "ui/UiAnalytics.h"

namespace Kavro {

// Keeps track of which screens show and which of them has the focus. Start hooks every listed
// screen's show and hide events: a showing screen becomes the board's GameState and the others
// lose focus, and after a hide the showing screen with the highest ShowOrder takes over. The list
// these walks share is built on first use and not refreshed, so a screen added later is neither
// located nor tracked.
const std::vector<engine::Ref<ScreenUI>>& UIGroup::ListScreen() {
    if (!m_ListBuilt) {
        m_ListBuilt = true;
        for (ScreenUI* screen : GetComponentsInChildren<ScreenUI>(true))
            m_ListScreen.emplace_back(screen);
    }
    return m_ListScreen;
}

void UIGroup::LocateGroup() {
    Pool::Set<UIGroup>(this);
    for (const auto& screen : ListScreen())
        if (screen) screen->LocateScreen();
}

void UIGroup::Start() {
    // The player record is loaded by now: the tiles take the back the player chose.
    PopupTilebackCollection::ApplyEquippedBack();
    // Wired once every behaviour has woken, so the board group is there to take the state.
    for (const auto& screen : ListScreen()) {
        if (!screen) continue;
        // The listeners hold Refs and check them, since either the screen or the group may be gone
        // when the event is raised.
        engine::Ref<ScreenUI> ref = screen;
        engine::Ref<UIGroup> self(this);
        screen->onShow.AddListener([self, ref] {
            if (self && ref) self->OnScreenShow(ref.get());
        });
        screen->onHideDone.AddListener([self] {
            if (self) self->OnScreenHideDone();
        });
    }
    if (themeButton)
        themeButton->onClick.AddListener([] { UiAnalytics::ClickButton("Collection"); });
    if (shopButton) {
        shopButton->onClick.AddListener([] { UiAnalytics::ClickButton("Shop IAP"); });
        Kavro::Game* game = Game();
        // Without a game object, or with activeIAP off, the shop button is hidden.
        shopButton->gameObject()->SetActive(game && game->activeIAP);
    }
}

void UIGroup::OnScreenShow(ScreenUI* screen) {
    // The order comes from the number of showing screens, so one opened on top of others ranks
    // above those opened before it.
    screen->SetShowOrder(CountScreenShowing());
    if (GamePlayGroup* board = GamePlay()) board->GameState = screen;
    for (const auto& other : ListScreen())
        if (other && other.get() != screen && other->IsShow) other->LostFocus();
}

void UIGroup::OnScreenHideDone() {
    ScreenUI* top = nullptr;
    // With orders 1, 2 and 3, hiding the third hands the focus to the one with 2. On equal orders
    // the earlier screen in the list wins, as the comparison is strict.
    for (const auto& screen : ListScreen())
        if (screen && screen->IsShow && (!top || screen->ShowOrder > top->ShowOrder))
            top = screen.get();
    // With nothing left showing, GameState keeps its last value.
    if (!top) return;
    if (GamePlayGroup* board = GamePlay()) board->GameState = top;
    top->HaveFocus();
}

void UIGroup::ShowScreen(ScreenUI* screen) {
    if (!screen) return;
    // HideAllScreens makes no exception for the requested screen: if it is already showing it is
    // switched off too, before Show is called on it. Otherwise only the screens it names in its
    // two lists go, the first kind at once and the second through Hide.
    if (screen->isHideAllOtherScreen) {
        HideAllScreens();
    } else {
        for (const auto& other : screen->listHideNoEffect) {
            if (other && other->IsShow) {
                other->SetActive(false);
                other->SetShowOrder(0);
            }
        }
        for (const auto& other : screen->listHideHaveEffect) {
            if (other && other->IsShow) {
                other->Hide();
                other->SetShowOrder(0);
            }
        }
    }
    screen->Show();
}

void UIGroup::HideScreen(ScreenUI* screen, bool isUseEffect) {
    if (!screen || !screen->IsShow) return;
    if (isUseEffect)
        screen->Hide();
    else
        screen->SetActive(false);
    // Order 0 ranks the screen below any showing one with a positive order when the focus is next
    // handed on.
    screen->SetShowOrder(0);
}

void UIGroup::HideAllScreens() {
    for (const auto& screen : ListScreen()) {
        if (screen && screen->IsShow) {
            screen->SetActive(false);
            screen->SetShowOrder(0);
        }
    }
}

bool UIGroup::IsPauseGame() {
    for (const auto& screen : ListScreen())
        if (screen && screen->IsShow && screen->IS_PAUSE_GAME()) return true;
    return false;
}

int32_t UIGroup::CountScreenShowing() {
    int32_t count = 0;
    for (const auto& screen : ListScreen())
        if (screen && screen->IsShow) ++count;
    return count;
}

GoldGroup* UIGroup::GetGoldGroup() {
    // The collection pack is asked before the shop, and a popup counts only while active in the
    // hierarchy. One that is open but has no gold counter is passed over, and the home screen's
    // counter is the last resort, even if inactive.
    for (const auto& popup : {popupCollectionPack, popupShop}) {
        if (popup && popup->gameObject()->activeInHierarchy())
            if (auto* gold = popup->GetComponentInChildren<GoldGroup>(true)) return gold;
    }
    return screenHome ? screenHome->GetComponentInChildren<GoldGroup>(true) : nullptr;
}

void UIGroup::ShowBottomBar(ScreenUI* screen) {
    if (!bottomBar) return;
    if (screen && screen == screenHome.get()) {
        // The event marks the bar's return, so it is not raised again while the bar is already up.
        if (bottomBar->activeSelf()) return;
        bottomBar->SetActive(true);
        onBottomBarShown.Invoke(screen);
        return;
    }
    // Reached for any screen but home, and for null, so passing null is a way to hide the bar.
    bottomBar->SetActive(false);
}

float UIGroup::SafeAreaOffsetY() const {
    return safeArea ? safeArea->yOffset() : engine::Screen::safeArea().y;
}

engine::Vector2 UIGroup::GetLocalAnchoredPos(engine::ui::RectTransform* localRect,
                                             engine::Vector3 worldPos) {
    // Without a rect there is no space to convert into, so the world x and y are returned
    // unchanged.
    if (!localRect) return {worldPos.x, worldPos.y};
    return localRect->WorldToLocal(worldPos);
}

}  // namespace Kavro
