// Coin flights.
#include "ui/EffectCoinClaim.h"

#include <memory>
#include <string>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AnchoredMove.h"
#include "ui/CoinFlightPlan.h"

namespace Kavro {

// Flies a set of reusable coin images from a spawn point into a gold counter with one tween
// sequence. SpawnEffect takes its points in the container's space, which SpaceOf gives from a
// world position. CoinFlightPlan supplies the coin count, the starting number and the step added
// per landing. Each coin first scatters, then flies to the end point, and the sequence's end sets
// the final number and runs the callback.
engine::Vector2 EffectCoinClaim::SpaceOf(engine::Vector3 worldPos) const {
    engine::GameObject* container = EffectCoins ? EffectCoins.get() : gameObject();
    if (auto* rect = container->GetComponent<engine::ui::RectTransform>())
        return rect->WorldToLocal(worldPos);
    return {worldPos.x, worldPos.y};
}

void EffectCoinClaim::SpawnEffect(engine::Vector2 posSpawn, engine::ui::Text* txtMainMoney,
                                  engine::Vector2 posEnd, int moneyAdd, int endMoney,
                                  std::function<void()> callback, bool spawnFromBelow) {
    // Nothing to add means no flight: the callback runs at once and the counter text is left as it
    // is.
    if (moneyAdd <= 0) {
        if (callback) callback();
        return;
    }
    // One set of coins serves every flight: a flight still running is finished at once, its
    // counter showing its end value and its callback run, before the coins fly again.
    engine::Tweens::Complete(ANIM_ID);
    for (const auto& coin : effectCoins)
        if (coin) coin->gameObject()->SetActive(false);

    const CoinFlightPlan plan =
        CoinFlightPlan::Make(static_cast<int>(effectCoins.size()), moneyAdd, endMoney);
    engine::Ref<engine::ui::Text> text(txtMainMoney);
    // Shared by the landing handlers, which outlive this call and each add their step to the same
    // running number.
    auto counter = std::make_shared<int>(plan.moneyStart);
    auto sequence = engine::Tweens::Sequence();
    sequence->SetId(ANIM_ID);
    if (EffectCoins) EffectCoins->SetActive(true);
    if (text) text->text = std::to_string(plan.moneyStart);

    for (int i = 0; i < plan.coinCount; ++i) {
        engine::ui::Image* coin = effectCoins[static_cast<size_t>(i)].get();
        if (!coin) continue;
        auto* rect = coin->rectTransform();
        if (!rect) continue;
        coin->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        rect->set_anchoredPosition(posSpawn);
        coin->gameObject()->SetActive(true);
        engine::Vector2 scatter = posSpawn;
        if (spawnFromBelow) {
            scatter.x += -engine::Random::Range(-150.0f, 150.0f);
            scatter.y += -engine::Random::Range(200.0f, 400.0f);
        } else {
            scatter.x += engine::Random::Range(-400.0f, 400.0f);
            scatter.y += engine::Random::Range(-300.0f, 300.0f);
        }
        const float fi = static_cast<float>(i);
        // Later coins scatter for longer, so they land in turn. With 10 coins and allTimeSpawn
        // 0.3, coin 0 takes 0.2 s and coin 9 takes 0.03 * 9 * 2 + 0.2 = 0.74 s.
        const float d = allTimeSpawn / static_cast<float>(plan.coinCount) * fi * 2.0f + 0.2f;
        sequence->Insert(0.0f, AnchoredMove::To(rect, scatter, d, engine::Ease::OutQuad));
        auto land = AnchoredMove::To(rect, posEnd, 0.025f * fi + 0.1f, engine::Ease::OutQuad);
        engine::Ref<engine::ui::Image> c(coin);
        land->OnComplete([counter, text, c, step = plan.step] {
            *counter += step;
            if (text) text->text = std::to_string(*counter);
            if (c) c->gameObject()->SetActive(false);
        });
        // The landing starts exactly when this coin's scatter ends, so the two moves never drive
        // its position together.
        sequence->Insert(d, land);
    }
    engine::Ref<engine::GameObject> container = EffectCoins;
    // Writes endMoney itself, so the counter ends right even if a missing coin was skipped and its
    // step never added.
    sequence->OnComplete([text, container, endMoney, callback = std::move(callback)] {
        if (text) text->text = std::to_string(endMoney);
        if (container) container->SetActive(false);
        if (callback) callback();
    });
    // Raised as the flight is launched, before the coins land.
    EventController::RaiseEvent(EventList::GamePlay::ON_CLAIM_GOLD, EventParam());
}

}  // namespace Kavro
