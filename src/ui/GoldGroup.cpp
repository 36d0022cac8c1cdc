// The gold counter and its coin flights.
#include "ui/GoldGroup.h"

#include <string>

#include "data/PlayerSecret.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/EffectCoinClaim.h"

namespace Kavro {

// Shows the player's gold and sends reward coins into that number. The flight methods differ in
// how they give the start point and in the scatter direction; each converts to the coin effect's
// space and passes the counter text on to SpawnEffect. When the scene has no coin effect, the
// counter jumps to its end value and the callback still runs, so callers can rely on it.
void GoldGroup::UpdateGold() {
    PlayerSecret* player = PlayerData();
    if (goldCountTMP && player) goldCountTMP->text = std::to_string(player->gold);
}

::Kavro::EffectCoinClaim* GoldGroup::Effect() {
    // Searches the scene on first use and keeps the result; while none is found, each call
    // searches again.
    if (!m_EffectCoinClaim)
        m_EffectCoinClaim = gameObject()->scene()->FindObjectOfType<::Kavro::EffectCoinClaim>();
    return m_EffectCoinClaim.get();
}

engine::Vector2 GoldGroup::CoinIconInEffectSpace() {
    ::Kavro::EffectCoinClaim* effect = Effect();
    engine::ui::RectTransform* icon = m_TransCoinIcon.get();
    if (!effect || !icon) return {};
    const auto corners = icon->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their average is the centre whatever the pivot:
    // (10, 20) and (50, 60) give (30, 40).
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return effect->SpaceOf(centre);
}

void GoldGroup::EffectCoinClaim(engine::Vector2 posSpawn, int moneyAdd, int endMoney,
                                std::function<void()> callback) {
    ::Kavro::EffectCoinClaim* effect = Effect();
    if (!effect) {
        if (goldCountTMP) goldCountTMP->text = std::to_string(endMoney);
        if (callback) callback();
        return;
    }
    effect->SpawnEffect(posSpawn, goldCountTMP.get(), CoinIconInEffectSpace(), moneyAdd, endMoney,
                        std::move(callback), false);
}

void GoldGroup::EffectCoinClaimFromUiPoint(engine::Vector3 uiPoint, int moneyAdd, int endMoney,
                                           std::function<void()> callback) {
    ::Kavro::EffectCoinClaim* effect = Effect();
    // Without an effect the zero point is never used, because EffectCoinClaim then skips the
    // flight.
    EffectCoinClaim(effect ? effect->SpaceOf(uiPoint) : engine::Vector2{}, moneyAdd, endMoney,
                    std::move(callback));
}

void GoldGroup::EffectCoinClaimFromBelowWorldPos(engine::Vector3 worldPos, int moneyAdd,
                                                 int endMoney, std::function<void()> callback) {
    ::Kavro::EffectCoinClaim* effect = Effect();
    if (!effect) {
        if (goldCountTMP) goldCountTMP->text = std::to_string(endMoney);
        if (callback) callback();
        return;
    }
    // The final true makes the coins scatter below the start point instead of all around it.
    effect->SpawnEffect(effect->SpaceOf(worldPos), goldCountTMP.get(), CoinIconInEffectSpace(),
                        moneyAdd, endMoney, std::move(callback), true);
}

}  // namespace Kavro
