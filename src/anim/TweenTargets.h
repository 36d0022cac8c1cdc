// What the UI shortcuts of TweenControl need of the objects they animate: a rectangle with an
// anchored position and a size, and a graphic with a colour (a field or an accessor pair).
// Written as concepts so that the animation helpers compile without the UI toolkit.
#pragma once

#include <concepts>

#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Kavro {

// Both are scene components: a tween of one dies with the component.
template <typename R>
concept TweenRect = std::convertible_to<R*, engine::Object*> && requires(R* r, engine::Vector2 v) {
    { r->anchoredPosition() } -> std::convertible_to<engine::Vector2>;
    r->set_anchoredPosition(v);
    { r->sizeDelta() } -> std::convertible_to<engine::Vector2>;
    r->set_sizeDelta(v);
    { r->transform() } -> std::convertible_to<engine::Transform*>;
};

template <typename G>
concept TweenGraphic = std::convertible_to<G*, engine::Object*> && requires(G* g) {
    { g->transform() } -> std::convertible_to<engine::Transform*>;
} &&(
    requires(G* g, engine::Color c) { g->color = c; } ||
    requires(G * g, engine::Color c) {
        { g->color() } -> std::convertible_to<engine::Color>;
        g->set_color(c);
    });

template <TweenGraphic G>
engine::Color GraphicColor(const G* g) {
    if constexpr (requires { g->color(); }) {
        return g->color();
    } else {
        return g->color;
    }
}

template <TweenGraphic G>
void SetGraphicColor(G* g, engine::Color c) {
    if constexpr (requires { g->set_color(c); }) {
        g->set_color(c);
    } else {
        g->color = c;
    }
}

}  // namespace Kavro
