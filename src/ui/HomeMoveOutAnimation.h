// One home element that moves off screen while the album is open, and where it came from.
#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace engine::ui {
class RectTransform;
}

namespace Kavro {

enum class HomeElementMoveDir : int32_t { UP = 0, RIGHT = 1, LEFT = 2, DOWN = 3 };

struct HomeMoveOutAnimation {
    engine::Ref<engine::ui::RectTransform> target;
    HomeElementMoveDir dir = HomeElementMoveDir::UP;
    engine::Vector2 defaultPos;

    // 1000 units off in the element's direction; an unknown direction goes 500 up.
    engine::Vector2 Destination() const {
        switch (dir) {
            case HomeElementMoveDir::UP:
                return defaultPos + engine::Vector2{0, 1000};
            case HomeElementMoveDir::RIGHT:
                return defaultPos + engine::Vector2{1000, 0};
            case HomeElementMoveDir::LEFT:
                return defaultPos + engine::Vector2{-1000, 0};
            case HomeElementMoveDir::DOWN:
                return defaultPos + engine::Vector2{0, -1000};
        }
        return defaultPos + engine::Vector2{0, 500};
    }
};

}  // namespace Kavro
