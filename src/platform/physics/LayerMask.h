// Object layers by name and bit masks of layers, the way physics queries filter what they see.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = -1;
    // Everything but "Ignore Raycast", as the engine's queries default to.
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}          // NOLINT: masks pass as ints at every query
    constexpr operator int() const { return value; }  // NOLINT
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0;
    }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer.
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    // The project's layer table can be extended by name; built-in and game layers come preset.
    static void SetLayerName(int layer, std::string name);

private:
    static std::array<std::string, kLayerCount>& Names();
};

}  // namespace engine
