// One public field of a record as the developer menu's field editor sees it: its name, how to
// read and write it, and the parsing of typed text into its type. Fields reach their record
// through a lookup on every use, so a record that is replaced (the per-run game record after
// an A/B test) is never written through a stale pointer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace _KavroModules {

class ObjectField {
public:
    using Value = std::variant<bool, int32_t, int64_t, float, double, std::string>;

    std::string name;
    std::function<Value()> get;
    // False when the record is gone.
    std::function<bool(const Value&)> set;

    // A field bound to `member` of whatever `owner()` returns (null: reads the type's default
    // and refuses writes).
    template <typename T, typename M>
    static ObjectField Bind(std::string name, std::function<T*()> owner, M T::*member) {
        ObjectField f;
        f.name = std::move(name);
        f.get = [owner, member]() -> Value {
            T* o = owner();
            return o ? Value(o->*member) : Value(M{});
        };
        f.set = [owner, member](const Value& v) {
            T* o = owner();
            if (!o || !std::holds_alternative<M>(v)) return false;
            o->*member = std::get<M>(v);
            return true;
        };
        return f;
    }

    // Typed text read as the type `like` holds: whole numbers in range, finite decimals,
    // true/false (or 1/0) for flags; surrounding blanks are ignored except in text. Null, and
    // the reason in `error`, when it does not parse.
    static std::optional<Value> Parse(const Value& like, std::string_view text, std::string& error);
    // The value as the menu shows it ("True"/"False" for flags).
    static std::string Format(const Value& value);
};

}  // namespace _KavroModules
