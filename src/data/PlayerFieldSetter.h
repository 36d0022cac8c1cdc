// Sets fields of the player record by name from JSON values, for the cheat menu and the
// driver's "player" command: gold and helper stocks through the wallet, everything else
// directly, then a save request. All or nothing: an unknown name, a value of the wrong type
// or out of range changes nothing and says which field is at fault.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Kavro {

class PlayerSecret;

class PlayerFieldSetter {
public:
    // Applies every member of `fields` (an object); the empty string on success, else the
    // reason nothing was changed.
    static std::string Apply(PlayerSecret& player, const nlohmann::ordered_json& fields);
    // The names that can be set, in the record's order.
    static std::vector<std::string> Names();
};

}  // namespace Kavro
