// The record handed with every string event: who raised it and up to five arguments.
//
// Fields hold std::any; an empty one is null. Numbers travel boxed (`int32_t` amounts,
// `int64_t` counts), texts as std::string, objects as pointers. Passing nullptr leaves a field
// empty, and a string literal is stored as std::string, so handlers read
// `std::any_cast<std::string>(&param.p0)` whatever the raiser wrote.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Kavro {

class EventParam {
public:
    std::any sender;
    std::any p0;
    std::any p1;
    std::any p2;
    std::any p3;
    std::any p4;

    EventParam() = default;
    template <typename S, typename... A>
    requires(sizeof...(A) <= 5 &&
             !std::is_same_v<std::decay_t<S>, EventParam>) explicit EventParam(S&& s, A&&... args)
        : sender(Box(std::forward<S>(s))) {
        [[maybe_unused]] std::any* slots[] = {&p0, &p1, &p2, &p3, &p4};
        [[maybe_unused]] size_t i = 0;
        ((*slots[i++] = Box(std::forward<A>(args))), ...);
    }

    // The value in `field` if it holds a T, else null.
    template <typename T>
    static const T* As(const std::any& field) {
        return std::any_cast<T>(&field);
    }

    template <typename T>
    static std::any Box(T&& value) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, std::nullptr_t>)
            return {};
        else if constexpr (std::is_same_v<D, std::any>)
            return std::forward<T>(value);
        else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> ||
                           std::is_same_v<D, std::string_view>)
            return std::string(value);
        else
            return D(std::forward<T>(value));
    }
};

}  // namespace Kavro
