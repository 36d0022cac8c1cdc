// A gold counter: the player's gold as a number beside a coin icon, where reward coins land.
#pragma once

#include <functional>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Kavro {

class EffectCoinClaim;

class GoldGroup : public _BaseBehaviour {
public:
    engine::Ref<engine::ui::Text> goldCountTMP;
    engine::Ref<::Kavro::EffectCoinClaim> m_EffectCoinClaim;
    engine::Ref<engine::ui::RectTransform> m_TransCoinIcon;

    void UpdateGold();
    // Coins burst around `posSpawn` (in the coin effect's space) and fly into the counter,
    // which rolls from endMoney - moneyAdd up to endMoney.
    void EffectCoinClaim(engine::Vector2 posSpawn, int moneyAdd, int endMoney,
                         std::function<void()> callback);
    // The same from a world position, the coins scattering below it.
    // The same flight from a point of the UI (another object's centre, in canvas world space).
    void EffectCoinClaimFromUiPoint(engine::Vector3 uiPoint, int moneyAdd, int endMoney,
                                    std::function<void()> callback);
    void EffectCoinClaimFromBelowWorldPos(engine::Vector3 worldPos, int moneyAdd, int endMoney,
                                          std::function<void()> callback);

private:
    ::Kavro::EffectCoinClaim* Effect();
    engine::Vector2 CoinIconInEffectSpace();
};

}  // namespace Kavro
