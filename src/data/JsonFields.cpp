// The saved documents' value conventions.
#include "data/JsonFields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/app/Log.h"

namespace Kavro {

// Converts single values between record fields and the JSON tree or its map keys. Reading has two
// layers: Read finds the member by name, and Take checks its type and range before it assigns, so
// a value that does not fit leaves the record's default in place. Writing brings dates and floats
// into a short text form that reads back to the same value. No state is kept between calls.
std::string JsonFields::DateText(const engine::DateTime& t) {
    std::string iso = t.ToIsoString();
    // ToIsoString always writes seven fraction digits; the document keeps only those that
    // are not trailing zeros, and no dot when none is left.
    const size_t dot = iso.find('.');
    if (dot == std::string::npos) return iso;
    size_t end = dot + 1;
    while (end < iso.size() && std::isdigit(static_cast<unsigned char>(iso[end]))) ++end;
    // A fraction of "1200000" keeps "12", and whatever follows the digits, such as "Z", is joined
    // on again below.
    size_t keep = end;
    while (keep > dot + 1 && iso[keep - 1] == '0') --keep;
    // All digits were zeros, so the cut moves back onto the dot and removes it as well.
    if (keep == dot + 1) keep = dot;
    return iso.substr(0, keep) + iso.substr(end);
}

double JsonFields::FloatValue(float f) {
    // JSON cannot express infinity or NaN; the library would print null, which the float Read
    // refuses.
    if (!std::isfinite(f)) return 0.0;
    char buf[64];
    // Widening 0.1f directly gives about 0.10000000149, and all those digits would be saved. Going
    // through the float's shortest text gives the double 0.1.
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

JsonFields::Json JsonFields::NullableString(const std::optional<std::string>& s) {
    return s ? Json(*s) : Json(nullptr);
}

void JsonFields::AppendNew(Json& obj, std::string name, Json value) {
    // The object must already be one, since get_ref throws for another kind, null included. A name
    // that is already there would appear twice.
    obj.get_ref<Json::object_t&>().emplace_back(std::move(name), std::move(value));
}

void JsonFields::TooMany(const char* name, size_t entries, size_t kept) {
    engine::Log::Warning(std::string("saved record: member \"") + name + "\" holds " +
                         std::to_string(entries) + " entries; the first " + std::to_string(kept) +
                         " are kept");
}

void JsonFields::WrongType(const char* name) {
    engine::Log::Warning(std::string("saved record: member \"") + name +
                         "\" has an unexpected type; its default is kept");
}

bool JsonFields::Take(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool JsonFields::Take(const Json& v, int64_t& out) {
    // A number written with a fraction, such as 2.0, is not an integer to the library and is
    // refused.
    if (v.is_number_integer()) {
        // Above the int64_t maximum the conversion would wrap to a negative number, so such values
        // are refused first.
        if (v.is_number_unsigned() &&
            v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return false;
        out = v.get<int64_t>();
        return true;
    }
    return false;
}

bool JsonFields::Take(const Json& v, int32_t& out) {
    int64_t wide = 0;
    // Read wide, then checked: 3000000000 fits 64 bits but is refused here instead of being cut to
    // a wrong 32-bit value.
    if (!Take(v, wide) || wide < std::numeric_limits<int32_t>::min() ||
        wide > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(wide);
    return true;
}

bool JsonFields::Take(const Json& v, float& out) {
    // Integers pass too, so a stored 1 reads as 1.0f.
    if (!v.is_number()) return false;
    out = static_cast<float>(v.get<double>());
    return true;
}

bool JsonFields::Take(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

namespace {

template <typename T>
void ReadMember(const JsonFields::Json& j, const char* name, T& out) {
    const auto it = j.find(name);
    if (it == j.end()) return;
    if (!JsonFields::Take(*it, out)) JsonFields::WrongType(name);
}

}  // namespace

void JsonFields::Read(const Json& j, const char* name, bool& out) {
    ReadMember(j, name, out);
}
void JsonFields::Read(const Json& j, const char* name, int32_t& out) {
    ReadMember(j, name, out);
}
void JsonFields::Read(const Json& j, const char* name, int64_t& out) {
    ReadMember(j, name, out);
}
void JsonFields::Read(const Json& j, const char* name, float& out) {
    ReadMember(j, name, out);
}

void JsonFields::Read(const Json& j, const char* name, std::string& out) {
    const auto it = j.find(name);
    if (it == j.end()) return;
    // Null is accepted without a warning, but a plain string cannot hold it, so it replaces the
    // default with empty text.
    if (it->is_null()) {
        out.clear();
    } else if (!Take(*it, out)) {
        WrongType(name);
    }
}

void JsonFields::Read(const Json& j, const char* name, std::optional<std::string>& out) {
    const auto it = j.find(name);
    if (it == j.end()) return;
    std::string s;
    // Null and absent differ here: null resets the optional, while an absent member leaves it as
    // it was.
    if (it->is_null()) {
        out.reset();
    } else if (Take(*it, s)) {
        out = std::move(s);
    } else {
        WrongType(name);
    }
}

void JsonFields::Read(const Json& j, const char* name, engine::DateTime& out) {
    const auto it = j.find(name);
    if (it == j.end()) return;
    // Stays empty both for a member that is not a string and for text that is no date, so both end
    // in the same warning.
    std::optional<engine::DateTime> t;
    if (it->is_string()) t = engine::DateTime::Parse(it->get<std::string>());
    if (t) {
        out = *t;
    } else {
        WrongType(name);
    }
}

std::optional<int32_t> JsonFields::IntKey(std::string_view key) {
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
    // Refuses an empty key, a number outside int32_t and trailing characters, so "12" passes and
    // "12a" does not.
    if (key.empty() || ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return n;
}

std::optional<float> JsonFields::FloatKey(std::string_view key) {
    float f = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), f);
    if (key.empty() || ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return f;
}

std::string JsonFields::FloatKeyText(float f) {
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back to the same float, so
    // FloatKey finds the same key again: 0.5f gives "0.5".
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

}  // namespace Kavro
