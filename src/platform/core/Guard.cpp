// Logging of exceptions caught around a step.
#include "platform/core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/app/Log.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
namespace {

// The class name without its namespaces ("UIController").
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // Search backwards from the first '<' so that a "::" in template arguments is ignored:
    // "engine::Pool<game::Item>" gives "Pool<game::Item>". Without '<' the whole name is searched.
    const size_t cut = full.rfind("::", full.find('<'));
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

// Rethrows the exception being handled to learn its type, so it must run inside a catch block;
// with none active, throw ends the process.
std::string What() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}  // namespace

void ReportStepException(std::string_view who, std::string_view step) noexcept {
    try {
        Log::Error(std::string(who) + ": " + std::string(step) + " threw: " + What());
    } catch (...) {
        // Out of memory while reporting: nothing more can be said.
    }
}

void ReportStepException(const Object* who, std::string_view step) noexcept {
    // Building the name can throw too, and an exception leaving a noexcept function would end the
    // process.
    try {
        std::string name = "?";
        if (who) {
            const auto* c = dynamic_cast<const Component*>(who);
            const std::string& objectName =
                c && c->gameObject() ? c->gameObject()->name() : who->name();
            name = "'" + objectName + "' (" + TypeName(typeid(*who)) + ")";
        }
        ReportStepException(std::string_view(name), step);
    } catch (...) {
    }
}

}  // namespace engine
