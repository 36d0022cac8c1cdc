// One faulty step never takes the frame down: a call made through Guarded that throws is
// logged with who threw and in which step, and the caller goes on with the next object.
#pragma once

#include <string_view>

namespace engine {

class Object;

// Logs the exception being handled as "<who>: <step> threw: <what>". Call only from a
// catch block.
void ReportStepException(std::string_view who, std::string_view step) noexcept;
// The same with the object's name (its game object's name for a component) and its type.
void ReportStepException(const Object* who, std::string_view step) noexcept;

// Calls `f()`; false when it threw (and the exception was logged).
template <typename Who, typename F>
bool Guarded(const Who& who, std::string_view step, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (...) {
        ReportStepException(who, step);
        return false;
    }
}

}  // namespace engine
