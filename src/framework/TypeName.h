// Readable full names of C++ types, used as default cache keys and in object names.
#pragma once

#include <string>
#include <typeinfo>

namespace Kavro {

// "Kavro::GameConfig" for typeid(Kavro::GameConfig); the mangled name if demangling fails.
std::string DemangledName(const std::type_info& type);

template <typename T>
const std::string& TypeName() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

}  // namespace Kavro
