// Helper icon and tile flights.
#include "ui/EffectHelperClaim.h"

#include "meta/BonusDataReward.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnchoredMove.h"

namespace Kavro {

namespace {

// Shows a claimed helper reward flying to its place: one icon for undo and gold tile, or a run of
// tiles for add-tile. SpawnEffect clears what the last flight left, then either animates the icon
// itself or hands over to SpawnTiles. Both put objects at the start through PlaceAt, which also
// restores full scale, and both keep their sequence in _moveObjSequence so that the next call can
// kill it.
void PlaceAt(engine::GameObject* object, engine::Vector2 pos) {
    if (auto* rect = object->GetComponent<engine::ui::RectTransform>())
        rect->set_anchoredPosition(pos);
    object->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    object->SetActive(true);
}

}  // namespace

// Without a RectTransform there is no local space to convert to, so world x and y are used
// unchanged.
engine::Vector2 EffectHelperClaim::SpaceOf(engine::Vector3 worldPos) const {
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) return rect->WorldToLocal(worldPos);
    return {worldPos.x, worldPos.y};
}

void EffectHelperClaim::SpawnEffect(BonusDataReward rewardType, engine::Vector2 posSpawn,
                                    engine::Vector2 posEnd, std::function<void()> onComplete) {
    // A killed flight never reaches its own hiding step, so icons and tiles are switched off here
    // first.
    for (const auto& icon : {undoTileIcon, bonusTileIcon, goldenTileIcon})
        SetActive(icon.get(), false);
    for (const auto& img : effectImg)
        if (img) img->gameObject()->SetActive(false);
    if (_moveObjSequence) _moveObjSequence->Kill();
    _moveObjSequence = nullptr;

    engine::GameObject* icon = nullptr;
    switch (rewardType) {
        case BonusDataReward::UndoHelper:
            icon = undoTileIcon.get();
            break;
        case BonusDataReward::GoldTileHelper:
            icon = goldenTileIcon.get();
            break;
        case BonusDataReward::AddTileHelper:
            SpawnTiles(posSpawn, std::move(onComplete));
            return;
        default:
            break;
    }
    // A reward without an icon, or with its icon unset, has no flight, but the caller still gets
    // its callback.
    if (!icon) {
        if (onComplete) onComplete();
        return;
    }
    _currentObject = icon;
    PlaceAt(icon, posSpawn);
    engine::Transform* t = icon->transform();
    auto sequence = engine::Tweens::Sequence();
    sequence->SetTarget(this);
    sequence->Insert(0.0f, engine::TransformTweens::Scale(t, 1.5f, 0.3f));
    // The steps overlap: growth runs from 0 to 0.3 s, the move from 0.25 to 0.75 s, the shrink
    // from 0.4 to 0.9 s. The callback therefore comes at 0.9 s, with the icon at scale zero.
    sequence->Insert(0.25f, AnchoredMove::To(icon->GetComponent<engine::ui::RectTransform>(),
                                             posEnd, 0.5f, engine::Ease::OutQuad));
    sequence->Insert(0.4f, engine::TransformTweens::Scale(t, 0.0f, 0.5f));
    sequence->OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    _moveObjSequence = sequence;
}

void EffectHelperClaim::SpawnTiles(engine::Vector2 posSpawn, std::function<void()> onComplete) {
    auto sequence = engine::Tweens::Sequence();
    sequence->SetTarget(this);
    // Read once for the whole flight; without a deckTarget the tiles come back to where they
    // started.
    const engine::Vector2 end = deckTarget ? deckTarget() : posSpawn;
    for (size_t i = 0; i < effectImg.size(); ++i) {
        engine::ui::Image* img = effectImg[i].get();
        if (!img) continue;
        engine::GameObject* tile = img->gameObject();
        PlaceAt(tile, posSpawn);
        const engine::Vector2 scatter{posSpawn.x - engine::Random::Range(-150.0f, 150.0f),
                                      posSpawn.y - engine::Random::Range(200.0f, 400.0f)};
        // Tiles land 0.15 s apart: tile 0 turns at 0.2 s and lands at 0.5 s, tile 4 turns at 0.8 s
        // and lands at 1.1 s.
        const float out = 0.15f * static_cast<float>(i) + 0.2f;
        sequence->Insert(0.0f, AnchoredMove::To(tile->GetComponent<engine::ui::RectTransform>(),
                                                scatter, out, engine::Ease::OutQuad));
        auto land = AnchoredMove::To(tile->GetComponent<engine::ui::RectTransform>(), end, 0.3f,
                                     engine::Ease::OutQuad);
        engine::Ref<engine::GameObject> ref(tile);
        // Each landing holds its own copy of onComplete, which runs once per tile and not once per
        // flight.
        land->OnComplete([ref, onComplete] {
            if (ref) ref->SetActive(false);
            if (onComplete) onComplete();
        });
        sequence->Insert(out, land);
    }
    _moveObjSequence = sequence;
}

}  // namespace Kavro
