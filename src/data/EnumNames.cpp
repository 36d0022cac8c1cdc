// Names of the enumerations that the player record writes as map keys.
#include <array>
#include <charconv>
#include <utility>

#include "data/CollectionType.h"
#include "data/IAPTileAsset.h"

namespace Kavro {

namespace {

// Turns two enumerations into text and back through constant tables of value and name pairs, so a
// saved key and its enum value come from the same row. The two templates do the searching, and the
// public functions only pick the table. Writing goes from value to name; reading takes a name
// first and then a decimal number.
template <typename E, size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    // A value without a row gives an empty view, which Parse would answer with nullopt.
    return {};
}

template <typename E, size_t N>
std::optional<E> Parse(const std::array<std::pair<E, std::string_view>, N>& table,
                       std::string_view text) {
    for (const auto& [v, name] : table)
        if (name == text) return v;
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The number has to fill the whole text: "3" passes, while "3x" stops before the end and is
    // refused.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    // Numbers are looked up too, so "4" gives IAPTileAsset::US and "5" gives nullopt, not an enum
    // value without a name.
    for (const auto& [v, name] : table)
        if (static_cast<int32_t>(v) == n) return v;
    return std::nullopt;
}

constexpr std::array<std::pair<CollectionType, std::string_view>, 8> kCollections{{
    {CollectionType::Halloween, "Halloween"},
    {CollectionType::Christmas, "Christmas"},
    {CollectionType::Candy, "Candy"},
    {CollectionType::Adventurer, "Adventurer"},
    {CollectionType::Weather, "Weather"},
    {CollectionType::Chivalry, "Chivalry"},
    {CollectionType::Special, "Special"},
    {CollectionType::Hidden, "Hidden"},
}};

constexpr std::array<std::pair<IAPTileAsset, std::string_view>, 5> kTileAssets{{
    {IAPTileAsset::None, "None"},
    {IAPTileAsset::Captain, "Captain"},
    {IAPTileAsset::Rainbow, "Rainbow"},
    {IAPTileAsset::Rome, "Rome"},
    {IAPTileAsset::US, "US"},
}};

}  // namespace

std::string_view CollectionTypeName(CollectionType type) {
    return NameOf(kCollections, type);
}
std::optional<CollectionType> ParseCollectionType(std::string_view text) {
    return Parse(kCollections, text);
}
std::string_view IAPTileAssetName(IAPTileAsset asset) {
    return NameOf(kTileAssets, asset);
}
std::optional<IAPTileAsset> ParseIAPTileAsset(std::string_view text) {
    return Parse(kTileAssets, text);
}

}  // namespace Kavro
