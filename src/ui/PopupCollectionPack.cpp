// A collection page: its grid, progress, reward and paging.
#include "ui/PopupCollectionPack.h"

#include "data/PlayerSecret.h"
#include "meta/CollectionCatalog.h"
#include "meta/TileBackLedger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CollectionTileItem.h"
#include "ui/OpenCollectionButton.h"
#include "ui/PopupTilebackCollection.h"

namespace Kavro {

void PopupCollectionPack::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupCollectionPack> self(this);
    SetEvent(btnLeft.get(), [self] {
        if (self) self->MoveLeftPage();
    });
    SetEvent(btnRight.get(), [self] {
        if (self) self->MoveRightPage();
    });
    SetEvent(progressRewardBtn.get(), [self] {
        if (self && self->CollectionParent) self->CollectionParent->ClaimReward();
    });
}

void PopupCollectionPack::Hide() {
    BasePopup::Hide();
    if (list) {
        list->UpdateGold();
        list->UpdateAllProgress();
        list->UpdatePreview();
    }
}

const CollectionPack* PopupCollectionPack::Pack() const {
    return CollectionParent ? CollectionParent->collectionPack : nullptr;
}

void PopupCollectionPack::UpdatePopupContent(const CollectionValues& values) {
    collectionValues = values;
    if (list && pageText)
        pageText->text = std::to_string(list->CurrentPageIndex) + "/" +
                         std::to_string(list->collectionButtons.size());
    if (titleText) titleText->text = std::string(CollectionTypeName(values.collectionType));
    UpdateGold();
    UpdateArrows();
    SpawnCollectionItems();
    UpdateProgressBar();
}

void PopupCollectionPack::SpawnCollectionItems() {
    for (const auto& cell : cells) {
        if (!cell) continue;
        // Out of the way at once (also for look-ups by name), freed at the end of the frame.
        cell->gameObject()->SetActive(false);
        cell->gameObject()->set_name("Removed");
        gameObject()->scene()->Destroy(cell->gameObject());
    }
    cells.clear();
    PopupTilebackCollection::CurrentEquippedTile = nullptr;
    if (!grid || !cellTemplate) return;
    static const std::vector<CollectionTileItemAsset> kNone;
    const auto& items =
        collectionValues.collectionTileItems ? *collectionValues.collectionTileItems : kNone;
    const int32_t count =
        TileBackLedger::PaddedCellCount(int32_t(items.size()), kColumns, minItemCount);
    engine::Ref<PopupCollectionPack> self(this);
    for (int32_t i = 0; i < count; ++i) {
        engine::GameObject* go = gameObject()->scene()->Instantiate(cellTemplate, grid.get());
        auto* cell = go ? go->GetComponent<CollectionTileItem>() : nullptr;
        if (!cell) continue;
        go->set_name("Cell" + std::to_string(i));
        go->SetActive(true);
        cell->page = self;
        cell->SetUpItem(size_t(i) < items.size() ? &items[size_t(i)] : nullptr,
                        collectionValues.collectionType);
        cells.emplace_back(cell);
    }
}

void PopupCollectionPack::UpdateProgressBar() {
    const PlayerSecret* player = PlayerData();
    const CollectionPack* pack = Pack();
    if (!player || !pack) return;
    const TileBackLedger::Progress p = TileBackLedger::CountProgress(*player, *pack);
    if (progressFill) progressFill->fillAmount = p.Fill();
    if (progressText) progressText->text = p.Text();
    const TileBackLedger::RewardState state = TileBackLedger::RewardOf(*player, *pack);
    if (progressRewardBtn) {
        progressRewardBtn->gameObject()->SetActive(state == TileBackLedger::RewardState::Locked ||
                                                   state == TileBackLedger::RewardState::Available);
        progressRewardBtn->interactable = state == TileBackLedger::RewardState::Available;
    }
    if (rewardAvailableNoti)
        rewardAvailableNoti->SetActive(state == TileBackLedger::RewardState::Available);
    if (CollectionParent) CollectionParent->UpdateProgressBar();
}

void PopupCollectionPack::UpdateGold() {
    if (const PlayerSecret* player = PlayerData(); player && goldText)
        goldText->text = std::to_string(player->gold);
}

void PopupCollectionPack::UpdateArrows() {
    const int32_t pages = list ? int32_t(list->collectionButtons.size()) : 1;
    const int32_t at = list ? list->CurrentPageIndex : 1;
    if (btnLeft) btnLeft->interactable = at > 1;
    if (btnRight) btnRight->interactable = at < pages;
}

void PopupCollectionPack::MoveLeftPage() {
    if (!list || list->CurrentPageIndex <= 1) return;
    const size_t target = size_t(list->CurrentPageIndex - 2);
    if (target < list->collectionButtons.size() && list->collectionButtons[target])
        list->collectionButtons[target]->OnOpenCollection(false);
    UpdateArrows();
}

void PopupCollectionPack::MoveRightPage() {
    if (!list || list->CurrentPageIndex >= int32_t(list->collectionButtons.size())) return;
    const size_t target = size_t(list->CurrentPageIndex);
    if (target < list->collectionButtons.size() && list->collectionButtons[target])
        list->collectionButtons[target]->OnOpenCollection(false);
    UpdateArrows();
}

}  // namespace Kavro
