// The base of nearly every game behaviour: read-only accessors to the main objects, looked
// up in the registries on every use (never cached), and SetActive shortcuts.
//
// The accessors are templates whose default argument names the real type, so this header
// needs only forward declarations: the subsystems define those classes in namespace Kavro in
// their own folders, and a caller includes the class's header before using its accessor,
// e.g. `#include "data/PlayerSecret.h"` then `PlayerData()->level`.
//
// Inside a class derived from _BaseBehaviour the accessor names hide the type names `Game`,
// `SoundController` and `TutorialController`: write `Kavro::Game` for the type there.
#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"

namespace Kavro {

class ServicesController;
class Game;
class GamePlayGroup;
class UndoGroup;
class PlayerSecret;
class UIGroup;
class SoundController;
class TutorialController;
class GameConfig;

class _BaseBehaviour : public BaseBehaviour {
public:
    template <typename T = ::Kavro::ServicesController>
    T* Services() const {
        return Controllers::Get<T>();
    }
    // The per-run game record.
    template <typename T = ::Kavro::Game>
    T* Game() const {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::GamePlayGroup>
    T* GamePlay() const {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::UndoGroup>
    T* UndoGroups() const {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::PlayerSecret>
    T* PlayerData() const {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::UIGroup>
    T* UI() const {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::SoundController>
    T* SoundController() const {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::TutorialController>
    T* TutorialController() const {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::GameConfig>
    T* Config() const {
        return Pool::Get<T>();
    }

    // Shows or hides this behaviour's own object.
    void SetActive(bool isActive);
    // The same for another object, or a component's object; nothing when it is null.
    static void SetActive(engine::GameObject* gameObject, bool isActive);
    static void SetActive(engine::Component* component, bool isActive);
};

}  // namespace Kavro
