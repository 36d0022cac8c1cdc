// The project's layer table: the engine's built-in layers and the game's own.
#include "platform/physics/LayerMask.h"

namespace engine {

std::array<std::string, LayerMask::kLayerCount>& LayerMask::Names() {
    // The game's tiles live on "Domino"; the deck's face-down row on "Deck" (layer 12).
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Domino";
        n[12] = "Deck";
        return n;
    }();
    return names;
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names)
        if (const int layer = NameToLayer(n); layer >= 0) mask |= 1 << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return;
    Names()[layer] = std::move(name);
}

}  // namespace engine
