// A collection list button: its look, progress, reward claim and the page it opens.
#include "ui/OpenCollectionButton.h"

#include <algorithm>
#include <cctype>

#include "data/PlayerSecret.h"
#include "meta/ClaimBonusRewardPanel.h"
#include "meta/TileBackLedger.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GoldGroup.h"
#include "ui/PopupCollectionPack.h"
#include "ui/PopupTilebackCollection.h"
#include "ui/UIGroup.h"

namespace Kavro {
namespace {

void SetOn(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

std::string Upper(std::string_view s) {
    std::string out(s);
    // Converts byte by byte. The parameter is unsigned char because toupper is undefined for
    // negative values, which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return out;
}

}  // namespace

// Looks at the pack's two flags but not at CollectionType::Hidden, which SetUpCollectionButton
// rules out separately. Before a pack is set the answer is false.
bool OpenCollectionButton::CanOpen() const {
    return collectionPack && !collectionPack->isComingSoon && !collectionPack->isHidden;
}

void OpenCollectionButton::SetUpCollectionButton(const CollectionPack& pack) {
    // Keeps a pointer to the pack, and collectionValues one to its item list, rather than copies.
    // The caller's pack must therefore stay alive and in place for as long as this button uses it.
    collectionPack = &pack;
    collectionValues = {pack.collectionType, &pack.collectionTileItems};
    if (collectionBG) collectionBG->color = pack.collectionBGColor;
    if (nameBar) nameBar->color = pack.nameBarColor;
    for (const auto& t : nameTexts)
        if (t) t->gameObject()->SetActive(false);
    // The outline colour is the index into nameTexts: value 2 picks the third text. A value past
    // the end, such as 4, or an empty slot falls back to the first text.
    size_t shown = static_cast<size_t>(pack.fontOutlineColor);
    if (shown >= nameTexts.size() || !nameTexts[shown]) shown = 0;
    engine::ui::Text* name = nameTexts[shown].get();
    if (name) {
        name->gameObject()->SetActive(true);
        name->text = Upper(CollectionTypeName(pack.collectionType));
    }
    bool canOpen = true;
    if (pack.collectionType == CollectionType::Hidden) {
        SetOn(progressBar.get(), false);
        SetOn(comingSoonText.get(), true);
        canOpen = false;
        // The pack's real name was already written above, perhaps into another text, so all of
        // them go off again before the first one shows the placeholder.
        if (nameTexts[0]) {
            for (const auto& t : nameTexts)
                if (t) t->gameObject()->SetActive(false);
            nameTexts[0]->gameObject()->SetActive(true);
            nameTexts[0]->text = "UNKNOWN";
        }
    }
    // These two calls set the final state for every pack: the progress bar and the coming-soon
    // text are exact opposites, so one of them shows and the other does not.
    SetOn(progressBar.get(), !pack.isComingSoon && pack.collectionType != CollectionType::Hidden);
    SetOn(comingSoonText.get(), pack.isComingSoon || pack.collectionType == CollectionType::Hidden);
    // Joins the hidden-type check above with the pack's own flags; the result drives both the
    // button and the preview.
    canOpen = canOpen && CanOpen();
    if (button) {
        button->interactable = canOpen;
        engine::Ref<OpenCollectionButton> self(this);
        SetEvent(button.get(), [self] {
            if (self) self->OnOpenCollection(true);
        });
    }
    if (progressRewardBtn) {
        engine::Ref<OpenCollectionButton> self(this);
        SetEvent(progressRewardBtn.get(), [self] {
            if (self) self->ClaimReward();
        });
    }
    if (preview) {
        const std::vector<CollectionTileItemAsset>& items = pack.collectionTileItems;
        preview->gameObject()->SetActive(!items.empty() && canOpen);
    }
    // Runs last because it reads collectionPack, and it also decides whether the reward button and
    // its notice show.
    UpdateProgressBar();
}

void OpenCollectionButton::UpdateProgressBar() {
    const PlayerSecret* player = PlayerData();
    if (!collectionPack || !player) return;
    const TileBackLedger::Progress p = TileBackLedger::CountProgress(*player, *collectionPack);
    if (progressFill) progressFill->fillAmount = p.Fill();
    if (progressText) progressText->text = p.Text();
    const TileBackLedger::RewardState state = TileBackLedger::RewardOf(*player, *collectionPack);
    // The reward button shows while the reward is locked or ready, but can be pressed only when
    // ready. In any other state it disappears.
    const bool showButton = state == TileBackLedger::RewardState::Locked ||
                            state == TileBackLedger::RewardState::Available;
    const bool open =
        collectionPack->collectionType != CollectionType::Hidden && !collectionPack->isComingSoon;
    SetOn(progressRewardBtn ? progressRewardBtn->gameObject() : nullptr, showButton && open);
    if (progressRewardBtn)
        progressRewardBtn->interactable = state == TileBackLedger::RewardState::Available;
    // The notice marks a reward that can be claimed now, so a locked reward shows the button
    // without it.
    SetOn(rewardAvailableNoti.get(), state == TileBackLedger::RewardState::Available && open);
}

void OpenCollectionButton::OnOpenCollection(bool doShow) {
    PopupCollectionPack* page = list ? list->collectionPage.get() : nullptr;
    if (!page || !CanOpen()) return;
    const auto& buttons = list->collectionButtons;
    // The button finds its own place in the list by identity. One that is not in the list opens
    // nothing.
    const auto it = std::find_if(buttons.begin(), buttons.end(),
                                 [this](const auto& b) { return b.get() == this; });
    if (it == buttons.end()) return;
    // Page numbers start at 1: the third button, at index 2, gives page 3.
    list->CurrentPageIndex = static_cast<int32_t>(it - buttons.begin()) + 1;
    page->CollectionParent = engine::Ref<OpenCollectionButton>(this);
    // The page gets its parent and content before it is shown. With doShow false the content is
    // still replaced, but Show is not called.
    page->UpdatePopupContent(collectionValues);
    if (doShow) page->Show();
}

void OpenCollectionButton::ClaimReward() {
    PlayerSecret* player = PlayerData();
    UIGroup* ui = UI();
    if (!player || !collectionPack || !ui || !ui->rewardPanel) return;
    // The state is checked again at the press, so a button look that has gone out of date cannot
    // pay a reward that is locked or already claimed.
    if (TileBackLedger::RewardOf(*player, *collectionPack) !=
        TileBackLedger::RewardState::Available)
        return;
    auto* panel = ui->rewardPanel->GetComponent<ClaimBonusRewardPanel>();
    if (!panel) return;
    // Pressed once: no second showing while the chest opens.
    if (progressRewardBtn) progressRewardBtn->interactable = false;
    SetOn(rewardAvailableNoti.get(), false);
    engine::Ref<OpenCollectionButton> self(this);
    // The pack is captured on its own, not read through the button, so the claim is recorded for
    // the pack that was pressed even if the button has gone or been given another pack by then.
    const CollectionPack* pack = collectionPack;
    panel->SetupRewardPanel(
        pack->listDataReward,
        [self, pack] {
            PlayerSecret* p = Pool::Get<PlayerSecret>();
            // The claim is recorded before the refresh below, which reads the reward state again,
            // and before the check on self, since it does not need the button.
            if (p) TileBackLedger::MarkRewardClaimed(*p, *pack);
            if (!self) return;
            self->UpdateProgressBar();
            if (self->list) {
                // The list and the open page each show gold of their own, and the page has its own
                // progress bar, so each is refreshed.
                self->list->UpdateGold();
                if (PopupCollectionPack* page = self->list->collectionPage.get()) {
                    page->UpdateProgressBar();
                    page->UpdateGold();
                }
            }
        },
        true);
    panel->ShowingRewardPanel("");
}

}  // namespace Kavro
