// The main-object look-ups offered to any data record: `IDataExt::PlayerData(this)`, the same
// six that behaviours have (see _BaseBehaviour.h for why they are templates).
#pragma once

#include "framework/Controllers.h"
#include "framework/IData.h"
#include "framework/Pool.h"

namespace Kavro {

class ServicesController;
class Game;
class GamePlayGroup;
class PlayerSecret;
class UIGroup;
class GameConfig;

class IDataExt {
public:
    template <typename T = ::Kavro::ServicesController>
    static T* Services(const IData* /*data*/) {
        return Controllers::Get<T>();
    }
    template <typename T = ::Kavro::Game>
    static T* Game(const IData* /*data*/) {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::GamePlayGroup>
    static T* GamePlay(const IData* /*data*/) {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::PlayerSecret>
    static T* PlayerData(const IData* /*data*/) {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::UIGroup>
    static T* UI(const IData* /*data*/) {
        return Pool::Get<T>();
    }
    template <typename T = ::Kavro::GameConfig>
    static T* Config(const IData* /*data*/) {
        return Pool::Get<T>();
    }
};

}  // namespace Kavro
