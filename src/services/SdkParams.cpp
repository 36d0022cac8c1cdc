// Parameter conversion for the SDK stand-ins.
#include "services/SdkParams.h"

#include <type_traits>

#include "data/JsonFields.h"

namespace Kavro {

// Converts event parameters into the SDK's list, in the order the source gives them.
// ToSdkParameters visits each variant value and picks the conversion by its type at compile time,
// sending floats through SdkNumber.
double SdkNumber(float value) {
    return JsonFields::FloatValue(value);
}

engine::sdk::SdkParameters ToSdkParameters(const EventParams& params) {
    engine::sdk::SdkParameters out;
    out.reserve(params.size());
    for (const auto& [name, value] : params) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Both integer widths leave as int64_t, so receivers have one integer type to
                // handle.
                if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                    out.emplace_back(name, static_cast<int64_t>(v));
                } else if constexpr (std::is_same_v<T, float>) {
                    out.emplace_back(name, SdkNumber(v));
                } else if constexpr (std::is_same_v<T, double>) {
                    out.emplace_back(name, v);
                } else {
                    // Every remaining type in the variant passes through unchanged.
                    out.emplace_back(name, v);
                }
            },
            value);
    }
    return out;
}

}  // namespace Kavro
