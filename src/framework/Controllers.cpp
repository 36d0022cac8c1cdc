// Storage of the controller registry.
#include "framework/Controllers.h"

namespace Kavro {

std::unordered_map<std::type_index, engine::Ref<engine::Object>>& Controllers::Dict() {
    static std::unordered_map<std::type_index, engine::Ref<engine::Object>> m_Dict;
    return m_Dict;
}

// Uses find and not operator[], so asking for a type that nobody registered returns null without
// leaving an empty entry in the map.
engine::Object* Controllers::Find(std::type_index type) {
    auto& dict = Dict();
    const auto it = dict.find(type);
    return it == dict.end() ? nullptr : it->second.get();
}

void Controllers::Clear() {
    Dict().clear();
}

}  // namespace Kavro
