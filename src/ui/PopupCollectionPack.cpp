// A collection page: its grid, progress, reward, paging and pack card.
#include "ui/PopupCollectionPack.h"

#include "art/TileBackArt.h"
#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "meta/CollectionCatalog.h"
#include "meta/TileBackLedger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shop/InAppPurchaseController.h"
#include "shop/ProductCatalog.h"
#include "ui/CollectionTileItem.h"
#include "ui/IapPackUI.h"
#include "ui/OpenCollectionButton.h"
#include "ui/PopupTilebackCollection.h"

namespace Kavro {

namespace {
// Lays out one collection page from the player's record and offers one money pack at a time on a
// card. UpdatePopupContent stores the page's values and redraws the text, arrows, cells and
// progress; the card is redrawn there only while the page is open, otherwise Show does it.
// cardPack links the card's methods: UpdatePackCard sets it to the pack on offer, HideCard clears
// it at once, and the end of the closing tween reads it to see whether a new offer has come up.
// Purchase results enter through the callbacks set in Awake and redraw both the page and the list.
constexpr float kCardTween = 0.3f;
constexpr float kCardLinger = 1.0f;
}  // namespace

void PopupCollectionPack::Awake() {
    BasePopup::Awake();
    // The handlers capture a Ref and test it at each call instead of relying on a bare this.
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
    // Only the card's product can be bought while the page is open (its Captain and Rainbow
    // backs ask for the same one; Rome and New York go home first).
    if (iapPack) {
        iapPack->onPurchaseSuccess = [self] {
            if (self) self->OnPurchaseResult(true);
        };
        iapPack->onPurchaseFail = [self] {
            if (self) self->OnPurchaseResult(false);
        };
    }
}

void PopupCollectionPack::Show() {
    BasePopup::Show();
    UpdatePackCard();
}

// The page and the list are laid out again from the record, whichever way the purchase ended.
// The card itself is left alone while it is still handling its result: a sold card lingers a
// moment, and only then does the page's next pack, if any, take its place.
void PopupCollectionPack::OnPurchaseResult(bool success) {
    // A result that comes in after the page was closed changes nothing here: Hide has refreshed
    // the list, and the next Show picks the card afresh from the record.
    if (!IsShow) return;
    // After a failed purchase the card stays up, so the player can try again.
    if (success) HideCard(kCardLinger);
    UpdateGold();
    SpawnCollectionItems();
    UpdateProgressBar();
    if (list) list->UpdateAllProgress();
}

// Walks the page's backs in order and takes the first pack that is not yet bought and has a
// product. With two packs on a page, the second is offered only once the first is recorded as
// bought.
void PopupCollectionPack::UpdatePackCard() {
    if (!iapPack) return;
    const PlayerSecret* player = PlayerData();
    const CollectionPack* pack = Pack();
    IAPTileAsset offer = IAPTileAsset::None;
    // If one of these is missing, offer stays None and the card goes the same way as on a page
    // with nothing to sell.
    if (player && pack && list && list->PurchasesOffered()) {
        for (const CollectionTileItemAsset& item : pack->collectionTileItems) {
            if (!item.buyIAP || item.isComingSoon) continue;
            const auto bought = player->iapTileAssetsBought.find(item.IAPTileAsset);
            // An entry that is present but false counts as not bought.
            if (bought != player->iapTileAssetsBought.end() && bought->second) continue;
            if (list->Catalog().ProductOf(item.IAPTileAsset).empty()) continue;
            offer = item.IAPTileAsset;
            break;
        }
    }
    engine::GameObject* card = iapPack->gameObject();
    if (offer == IAPTileAsset::None) {
        // With cardPack already None the card is hidden or on its way out. Calling HideCard again
        // would kill that tween and cut the linger of a sold card short.
        if (cardPack != IAPTileAsset::None) HideCard(0);
        return;
    }
    // Must be read before cardPack is overwritten and the card is switched off below; after those
    // steps the comparison would say nothing about what was on screen.
    const bool fresh = offer != cardPack || !card->activeSelf();
    cardPack = offer;
    // From here on list and pack are known to be set, because an offer other than None can only
    // come from the loop above.
    const std::string product = list->Catalog().ProductOf(offer);
    // Off and on again, so the card asks the store for the new product's price.
    card->SetActive(false);
    iapPack->id = product;
    iapPack->m_Position = "collection";
    // Stays null without a controller, a catalog or a matching entry; the title is then built from
    // the pack's own name.
    const ProductCatalogItem* item = nullptr;
    if (auto* iap = Controllers::Get<InAppPurchaseController>(); iap && iap->catalog)
        item = iap->catalog->Find(product);
    if (iapPackTitle)
        iapPackTitle->text = item && !item->title.empty()
                                 ? item->title
                                 : std::string(IAPTileAssetName(offer)) + " Tile Backs";
    const int32_t backs = list->Catalog().BacksIn(offer);
    if (iapPackContents)
        iapPackContents->text =
            std::to_string(backs) + (backs == 1 ? " tile back" : " tile backs") + " for good";
    if (iapPackIcon) {
        // The first back belonging to the pack lends its picture.
        for (const CollectionTileItemAsset& i : pack->collectionTileItems)
            if (i.buyIAP && i.IAPTileAsset == offer) {
                iapPackIcon->sprite = art::TileBackArt::Icon(i.tileAsset);
                break;
            }
    }
    card->SetActive(true);
    MakeRoomForCard(true);
    // A refresh that keeps the same pack on a visible card stops here, so the card does not pop in
    // again each time the page is redrawn.
    if (!fresh) return;
    // A closing tween may still be running on this transform, and it would pull the scale back to
    // 0 against the opening one.
    engine::Tweens::Kill(card->transform());
    card->transform()->set_localScale({0, 0, 0});
    engine::TransformTweens::Scale(card->transform(), 1.0f, kCardTween)
        ->SetEase(engine::Ease::OutBack);
}

// Clears cardPack before anything else, so that UpdatePackCard treats whatever it offers next as
// new, even the same pack. The delay holds the card at its present size before it shrinks.
void PopupCollectionPack::HideCard(float delay) {
    cardPack = IAPTileAsset::None;
    if (!iapPack) return;
    engine::GameObject* card = iapPack->gameObject();
    engine::Tweens::Kill(card->transform());
    // A card that is not visible has nothing to animate, so it is switched off and the grid gets
    // its room back immediately.
    if (!card->activeInHierarchy()) {
        card->SetActive(false);
        MakeRoomForCard(false);
        return;
    }
    engine::Ref<engine::GameObject> ref(card);
    engine::Ref<PopupCollectionPack> self(this);
    auto shut = engine::TransformTweens::Scale(card->transform(), 0.0f, kCardTween);
    shut->SetDelay(delay);
    shut->SetEase(engine::Ease::InBack);
    // The order matters: the card goes off, the grid grows, and only then is the next pack looked
    // up, so that UpdatePackCard finds an inactive card and pops it in as a fresh one.
    shut->OnComplete([ref, self] {
        // A pack still to buy (the page changed meanwhile) keeps its card.
        if (!ref || (self && self->cardPack != IAPTileAsset::None)) return;
        ref->SetActive(false);
        if (!self) return;
        self->MakeRoomForCard(false);
        if (self->IsShow) self->UpdatePackCard();
    });
}

void PopupCollectionPack::MakeRoomForCard(bool card) {
    if (!gridView) return;
    // Only the lower edge moves, from 150 to 315 when the card is shown; the left offset is kept
    // as it was.
    engine::Vector2 min = gridView->offsetMin();
    min.y = card ? kGridBottomWithCard : kGridBottom;
    gridView->set_offsetMin(min);
}

// True means only that the request was raised, not that anything was bought.
bool PopupCollectionPack::BuyPack(IAPTileAsset pack) {
    const std::string product = list ? list->Catalog().ProductOf(pack) : std::string();
    // Without a list the product is empty, so the first test also keeps the second from using a
    // null list.
    if (product.empty() || !list->PurchasesOffered()) return false;
    EventController::RaiseEvent(EventList::GamePlay::IAP_PRODUCT_REQUEST,
                                EventParam(this, product));
    return true;
}

void PopupCollectionPack::Hide() {
    // Runs before the base Hide because it depends on IsShow still telling whether the page was
    // open.
    if (IsShow && cardPack != IAPTileAsset::None) HideCard(0);
    BasePopup::Hide();
    // Gold, progress and the equipped back may have changed on this page, so the list behind it is
    // brought up to date.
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
    // CurrentPageIndex counts from 1, so the second of five pages reads "2/5".
    if (list && pageText)
        pageText->text = std::to_string(list->CurrentPageIndex) + "/" +
                         std::to_string(list->collectionButtons.size());
    if (titleText) titleText->text = std::string(CollectionTypeName(values.collectionType));
    UpdateGold();
    UpdateArrows();
    SpawnCollectionItems();
    UpdateProgressBar();
    if (IsShow) UpdatePackCard();
}

// Rebuilds the whole grid instead of updating cells in place, so it serves page changes and
// purchase results alike.
void PopupCollectionPack::SpawnCollectionItems() {
    for (const auto& cell : cells) {
        if (!cell) continue;
        // Out of the way at once (also for look-ups by name), freed at the end of the frame.
        cell->gameObject()->SetActive(false);
        cell->gameObject()->set_name("Removed");
        gameObject()->scene()->Destroy(cell->gameObject());
    }
    cells.clear();
    // Reset while the grid is empty, so that it cannot go on naming one of the cells just removed.
    PopupTilebackCollection::CurrentEquippedTile = nullptr;
    if (!grid || !cellTemplate) return;
    // Static because items below is a reference and needs an empty list that outlives the
    // expression choosing it.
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
        // Cells past the last item get null. With 7 items and a count of 9, cells 7 and 8 are the
        // padding.
        cell->SetUpItem(size_t(i) < items.size() ? &items[size_t(i)] : nullptr,
                        collectionValues.collectionType);
        cells.emplace_back(cell);
    }
    if (scroll) scroll->ScrollToTop();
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
        // The button shows while the reward is locked or ready and can be pressed only when ready;
        // in other states it disappears.
        progressRewardBtn->gameObject()->SetActive(state == TileBackLedger::RewardState::Locked ||
                                                   state == TileBackLedger::RewardState::Available);
        progressRewardBtn->interactable = state == TileBackLedger::RewardState::Available;
    }
    if (rewardAvailableNoti)
        rewardAvailableNoti->SetActive(state == TileBackLedger::RewardState::Available);
    // The same progress is drawn on the collection's own button, so both are refreshed together.
    if (CollectionParent) CollectionParent->UpdateProgressBar();
}

void PopupCollectionPack::UpdateGold() {
    if (const PlayerSecret* player = PlayerData(); player && goldText)
        goldText->text = std::to_string(player->gold);
}

void PopupCollectionPack::UpdateArrows() {
    // Without a list the page counts as page 1 of 1, which disables both arrows.
    const int32_t pages = list ? int32_t(list->collectionButtons.size()) : 1;
    const int32_t at = list ? list->CurrentPageIndex : 1;
    if (btnLeft) btnLeft->interactable = at > 1;
    if (btnRight) btnRight->interactable = at < pages;
}

void PopupCollectionPack::MoveLeftPage() {
    if (!list || list->CurrentPageIndex <= 1) return;
    // One step off for counting from 1 and one more for the previous page: from page 3 the target
    // is index 1, which is page 2.
    const size_t target = size_t(list->CurrentPageIndex - 2);
    if (target < list->collectionButtons.size() && list->collectionButtons[target])
        list->collectionButtons[target]->OnOpenCollection(false);
    UpdateArrows();
}

void PopupCollectionPack::MoveRightPage() {
    if (!list || list->CurrentPageIndex >= int32_t(list->collectionButtons.size())) return;
    // The 1-based page number is already the 0-based index of the next page: from page 3 the
    // target is index 3, which is page 4.
    const size_t target = size_t(list->CurrentPageIndex);
    if (target < list->collectionButtons.size() && list->collectionButtons[target])
        list->collectionButtons[target]->OnOpenCollection(false);
    UpdateArrows();
}

}  // namespace Kavro
