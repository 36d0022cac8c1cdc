// Currency subtypes, price text and analytics names of products.
#include "shop/IapUtilities.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Kavro {

namespace {

// Maps payout subtypes to currencies and tile packs, clamps payout quantities, and writes the
// price and analytics text. The catalogue check and the payout code ask the same subtype rules, so
// a change to one alters both which products load and what they pay. The functions keep no state
// and can be called in any order.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Grouped(uint64_t whole) {
    std::string digits = std::to_string(whole);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 has n = 7, so
        // before i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

CurrencyType IapUtilities::ConvertCurrencyType(std::string_view subtype) {
    const std::string s = Lower(subtype);
    if (s == "timenoads") return CurrencyType::TimeNoAds;
    if (s == "bonustile") return CurrencyType::BonusTile;
    if (s == "goldentile") return CurrencyType::GoldenTile;
    if (s == "undo") return CurrencyType::Undo;
    return CurrencyType::Gold;
}

std::optional<IAPTileAsset> IapUtilities::TileBackOfSubtype(std::string_view subtype) {
    if (subtype == "starTileBack") return IAPTileAsset::Captain;
    if (subtype == "rainbowTileBack") return IAPTileAsset::Rainbow;
    if (subtype == "romeTileBack") return IAPTileAsset::Rome;
    if (subtype == "usTileBack") return IAPTileAsset::US;
    return std::nullopt;
}

int32_t IapUtilities::TruncateQuantity(double quantity) {
    if (std::isnan(quantity)) return 0;
    const double t = std::trunc(quantity);
    // The limits are tested before the cast because converting an out-of-range double to int32 is
    // undefined.
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

std::string IapUtilities::GetStringFormat(double price) {
    if (!std::isfinite(price) || price < 0) price = 0;
    // Cents are counted in whole numbers so 1.99 does not become 1.98 through binary rounding;
    // the hundredths rule looks at the two digits after the point, truncated.
    const double capped = std::min(price, 1e15);
    // 1.15 * 100 comes out just under 115; the added 1e-6 lifts it over before the truncation. The
    // cap above keeps the product at 1e17, inside what llround can return.
    const auto cents = static_cast<uint64_t>(std::llround(std::trunc(capped * 100.0 + 1e-6)));
    const uint64_t whole = cents / 100;
    const uint64_t hundredths = cents % 100;
    if (hundredths < 10) return Grouped(whole);
    char frac[8];
    std::snprintf(frac, sizeof frac, ".%02llu", static_cast<unsigned long long>(hundredths));
    return Grouped(whole) + frac;
}

std::string IapUtilities::CustomIapAdjustName(std::string_view id) {
    std::string name(id);
    // Dots turn into underscores last, since the rules before it match dotted text:
    // "com.domino.velmora.city.pack.01" becomes "iap.city.pack.01", "iap.rome_pack", then
    // "iap_rome_pack".
    ReplaceAll(name, "com.domino.velmora", "iap");
    ReplaceAll(name, "city.pack.01", "rome_pack");
    ReplaceAll(name, "city.pack.02", "new_york_pack");
    ReplaceAll(name, "starter.package", "starter_pack");
    ReplaceAll(name, ".", "_");
    // Tested on the original id, not on the rewritten name.
    if (id.find("mega") != std::string_view::npos || id.find("chrono") != std::string_view::npos ||
        id.find("midas") != std::string_view::npos)
        name += "_pack";
    return name;
}

}  // namespace Kavro
