// Reading of JSON data assets over nlohmann/json, with a log line for every fault.
#include "platform/json/JsonAsset.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/Log.h"

namespace engine {

using nlohmann::json;

// Parses a JSON document once, then hands out light readers over parts of it. OpenFile loads the
// text and passes it to Parse, which builds a Node; Object and Array build further Nodes whose
// value points inside the same tree while their root shares ownership of it, so a nested reader
// may outlive the one it came from. The Read overloads look a member up, convert it and write the
// caller's variable only once the whole value has proved good. A reader without a Node answers as
// if it had no members, so callers need not check for a failed load first.
struct JsonAsset::Node {
    std::shared_ptr<const json> root;
    const json* value = nullptr;
};

namespace {

// Returns nothing, so callers write "return WrongType(...), false": the comma logs first and then
// yields the false.
void WrongType(const std::string& path, std::string_view member, const char* expected) {
    Log::Warning(path + ": member '" + std::string(member) + "' is not " + expected +
                 "; keeping its default");
}

// Judges by value and not by spelling: 3, 3.0 and 1e3 all count as integers, while 2.5 does not.
// That lets files written by tools that put a decimal point on every number still load.
bool IsInteger(const json& v) {
    if (v.is_number_integer()) return true;
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && d == std::floor(d);
}

// Writes out only on success; the Read overloads rely on that to keep the caller's default.
template <typename I>
bool ToInteger(const json& v, I& out) {
    if (!IsInteger(v)) return false;
    // Unsigned values are checked in their own type first, so that one above the signed range can
    // never reach the int64_t conversion below and wrap to a negative number.
    if (v.is_number_unsigned() &&
        v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<I>::max()))
        return false;
    // For int32_t both limits are exact in a double: 2147483647 passes and 2147483648 is refused.
    const double d = v.get<double>();
    if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
        d > static_cast<double>(std::numeric_limits<I>::max()))
        return false;
    // Stored integers skip the double, which holds whole numbers exactly only up to 2^53;
    // 9007199254740993 would otherwise come out as 9007199254740992.
    out = v.is_number_integer() ? static_cast<I>(v.get<int64_t>()) : static_cast<I>(d);
    return true;
}

bool ToFloat(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Converting a double beyond the range of float is undefined in C++, so 1e39 is refused here.
    // Smaller values may still lose precision in the cast.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

// Fills n floats from a list or from an object with named parts. Everything goes through the local
// buffer first, so a fault in the last component leaves the earlier ones unchanged too. The buffer
// holds four, so n must not exceed 4.
bool ReadComponents(const json& v, float* parts[], const char* const names[], size_t n) {
    float read[4] = {};
    if (v.is_array()) {
        // A list has no names to tell which part is left out, so its length must match exactly: a
        // colour given as [1, 0.5, 0] is refused.
        if (v.size() != n) return false;
        for (size_t i = 0; i < n; ++i)
            if (!ToFloat(v[i], read[i])) return false;
        for (size_t i = 0; i < n; ++i) *parts[i] = read[i];
        return true;
    }
    if (!v.is_object()) return false;
    for (size_t i = 0; i < n; ++i) {
        // Starting from the current value is what keeps absent components: {"y": 90} changes y
        // alone. An object with none of the names succeeds and changes nothing, whereas a
        // component that is present but null is a fault.
        read[i] = *parts[i];
        if (const auto it = v.find(names[i]); it != v.end() && !ToFloat(*it, read[i])) return false;
    }
    for (size_t i = 0; i < n; ++i) *parts[i] = read[i];
    return true;
}

// The member's value, or null when it is absent or null.
const json* FindMember(const json& object, std::string_view member) {
    // A null member is treated like an absent one, so the callers skip it without a warning.
    const auto it = object.find(member);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Each digit shifts the earlier ones up by four bits: "FF8000" gives 0xFF8000. The result holds
// eight digits; the length is not checked here, so the caller has to do it. On failure out holds
// the digits read so far and must not be used.
bool HexDigits(std::string_view text, uint32_t& out) {
    out = 0;
    for (char c : text) {
        out <<= 4;
        if (c >= '0' && c <= '9')
            out |= static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            out |= static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            out |= static_cast<uint32_t>(c - 'A' + 10);
        else
            return false;
    }
    return true;
}

}  // namespace

// Reads a list member element by element; one bad element refuses the whole list.
template <typename T, typename Convert>
bool JsonAsset::ReadList(std::string_view member, std::vector<T>& out, const char* expected,
                         Convert&& convert) const {
    // The lookup dereferences m_Node, so ok() has to come first; the scalar Read overloads below
    // use the same guard.
    const json* found = ok() ? FindMember(*m_Node->value, member) : nullptr;
    if (!found) return false;
    std::vector<T> read;
    bool good = found->is_array();
    // The flag is tested before size(), so a member that is not a list never enters the loop, and
    // the first bad element ends it. Each element is converted straight into a new slot at the end
    // of the local list.
    for (size_t i = 0; good && i < found->size(); ++i)
        good = convert((*found)[i], read.emplace_back());
    if (!good) return WrongType(m_Path, member, expected), false;
    // The caller's list is replaced, not extended. An empty JSON list is a valid value and leaves
    // it empty with a true result.
    out = std::move(read);
    return true;
}

JsonAsset::JsonAsset() = default;
JsonAsset::~JsonAsset() = default;
// Copies share the same Node, so copying a reader does not copy the JSON tree.
JsonAsset::JsonAsset(const JsonAsset&) = default;
JsonAsset& JsonAsset::operator=(const JsonAsset&) = default;
// The moved-from reader is left with no Node, so ok() is false on it.
JsonAsset::JsonAsset(JsonAsset&&) noexcept = default;
JsonAsset& JsonAsset::operator=(JsonAsset&&) noexcept = default;

JsonAsset::JsonAsset(std::shared_ptr<const Node> node, std::string path)
    : m_Node(std::move(node)), m_Path(std::move(path)) {}

JsonAsset JsonAsset::Open(std::string_view name) {
    return OpenFile(Application::streamingAssetsPath() + "/" + std::string(name) + ".json");
}

JsonAsset JsonAsset::OpenFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(path + ": cannot open the file; using the defaults");
        // The path is kept even without a Node, so path() still names the file that failed.
        return JsonAsset(nullptr, path);
    }
    std::ostringstream text;
    // An empty file yields empty text, which Parse then logs as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), path);
}

JsonAsset JsonAsset::Parse(std::string_view text, std::string path) {
    // The false turns exceptions off: a syntax error comes back as a discarded value, which has to
    // be tested before any other use.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error(path + ": not valid JSON; using the defaults");
        return JsonAsset(nullptr, std::move(path));
    }
    if (!parsed.is_object()) {
        Log::Error(path + ": not a JSON object; using the defaults");
        return JsonAsset(nullptr, std::move(path));
    }
    auto root = std::make_shared<const json>(std::move(parsed));
    auto node = std::make_shared<Node>();
    // The raw pointer must be taken before root is moved on the next line, since the move leaves
    // root null.
    node->value = root.get();
    node->root = std::move(root);
    return JsonAsset(std::move(node), std::move(path));
}

bool JsonAsset::ok() const {
    return m_Node && m_Node->value && m_Node->value->is_object();
}

// Unlike Read, this counts a null member as present: for {"x": null} Has("x") is true while
// Read("x", ...) returns false.
bool JsonAsset::Has(std::string_view member) const {
    if (!ok()) return false;
    return m_Node->value->contains(member);
}

// Read leaves v alone when the member is absent or of the wrong type, so both cases give 0; only
// the wrong type is logged.
int JsonAsset::version() const {
    int32_t v = 0;
    Read("version", v);
    return v;
}

bool JsonAsset::Read(std::string_view member, bool& out) const {
    const json* found = ok() ? FindMember(*m_Node->value, member) : nullptr;
    if (!found) return false;
    const json& v = *found;
    if (!v.is_boolean()) return WrongType(m_Path, member, "true or false"), false;
    out = v.get<bool>();
    return true;
}

bool JsonAsset::Read(std::string_view member, int32_t& out) const {
    const json* found = ok() ? FindMember(*m_Node->value, member) : nullptr;
    if (!found) return false;
    const json& v = *found;
    if (!ToInteger(v, out)) return WrongType(m_Path, member, "a 32-bit integer"), false;
    return true;
}

bool JsonAsset::Read(std::string_view member, int64_t& out) const {
    const json* found = ok() ? FindMember(*m_Node->value, member) : nullptr;
    if (!found) return false;
    const json& v = *found;
    if (!ToInteger(v, out)) return WrongType(m_Path, member, "a 64-bit integer"), false;
    return true;
}

bool JsonAsset::Read(std::string_view member, float& out) const {
    const json* found = ok() ? FindMember(*m_Node->value, member) : nullptr;
    if (!found) return false;
    const json& v = *found;
    if (!ToFloat(v, out)) return WrongType(m_Path, member, "a number"), false;
    return true;
}

bool JsonAsset::Read(std::string_view member, double& out) const {
    const json* found = ok() ? FindMember(*m_Node->value, member) : nullptr;
    if (!found) return false;
    const json& v = *found;
    // No range check is needed as for float, but an integer above 2^53 may be rounded.
    if (!v.is_number()) return WrongType(m_Path, member, "a number"), false;
    out = v.get<double>();
    return true;
}

bool JsonAsset::Read(std::string_view member, std::string& out) const {
    const json* found = ok() ? FindMember(*m_Node->value, member) : nullptr;
    if (!found) return false;
    const json& v = *found;
    if (!v.is_string()) return WrongType(m_Path, member, "a string"), false;
    out = v.get<std::string>();
    return true;
}

bool JsonAsset::Read(std::string_view member, std::vector<int32_t>& out) const {
    return ReadList(member, out, "a list of 32-bit integers", ToInteger<int32_t>);
}

bool JsonAsset::Read(std::string_view member, std::vector<float>& out) const {
    return ReadList(member, out, "a list of numbers", ToFloat);
}

bool JsonAsset::Read(std::string_view member, std::vector<std::string>& out) const {
    return ReadList(member, out, "a list of strings", [](const json& v, std::string& item) {
        if (!v.is_string()) return false;
        item = v.get<std::string>();
        return true;
    });
}

bool JsonAsset::Read(std::string_view member, Vector2& out) const {
    const json* found = ok() ? FindMember(*m_Node->value, member) : nullptr;
    if (!found) return false;
    const json& v = *found;
    static const char* const names[] = {"x", "y"};
    float* parts[] = {&out.x, &out.y};
    if (!ReadComponents(v, parts, names, 2)) return WrongType(m_Path, member, "a 2-vector"), false;
    return true;
}

bool JsonAsset::Read(std::string_view member, Vector3& out) const {
    const json* found = ok() ? FindMember(*m_Node->value, member) : nullptr;
    if (!found) return false;
    const json& v = *found;
    static const char* const names[] = {"x", "y", "z"};
    float* parts[] = {&out.x, &out.y, &out.z};
    if (!ReadComponents(v, parts, names, 3)) return WrongType(m_Path, member, "a 3-vector"), false;
    return true;
}

bool JsonAsset::Read(std::string_view member, Color& out) const {
    const json* found = ok() ? FindMember(*m_Node->value, member) : nullptr;
    if (!found) return false;
    const json& v = *found;
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        uint32_t hex = 0;
        // The size test also guards text[0] against an empty string. "#FFF" passes as digits but
        // matches neither length below, so it is logged as a wrong type.
        const bool digits = text.size() > 1 && text[0] == '#' && HexDigits(text.substr(1), hex);
        if (digits && text.size() == 7) return out = Color::FromHex(hex), true;
        // Eight digits fill all 32 bits, the last two being alpha; the flag tells FromHex that
        // they are there.
        if (digits && text.size() == 9) return out = Color::FromHex(hex, true), true;
        return WrongType(m_Path, member, "a colour"), false;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    float* parts[] = {&out.r, &out.g, &out.b, &out.a};
    if (!ReadComponents(v, parts, names, 4)) return WrongType(m_Path, member, "a colour"), false;
    return true;
}

// The path grows with each level, as in "assets/X.json: hud: icon", so a warning from a nested
// reader says where it stands. It is also set on the empty readers returned for an absent or wrong
// member.
JsonAsset JsonAsset::Object(std::string_view member) const {
    const std::string path = m_Path + ": " + std::string(member);
    if (!ok()) return JsonAsset(nullptr, path);
    const auto it = m_Node->value->find(member);
    if (it == m_Node->value->end() || it->is_null()) return JsonAsset(nullptr, path);
    if (!it->is_object()) {
        WrongType(m_Path, member, "an object");
        return JsonAsset(nullptr, path);
    }
    auto node = std::make_shared<Node>();
    node->root = m_Node->root;
    // Points into the shared tree, which stays in place and unchanged because it is held as const;
    // the root copied above keeps it alive.
    node->value = &*it;
    return JsonAsset(std::move(node), path);
}

std::vector<JsonAsset> JsonAsset::Array(std::string_view member) const {
    std::vector<JsonAsset> out;
    if (!ok()) return out;
    const auto it = m_Node->value->find(member);
    if (it == m_Node->value->end() || it->is_null()) return out;
    if (!it->is_array()) {
        WrongType(m_Path, member, "a list");
        return out;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        // The index is the position in the file, not in the result: for [{}, 5, {}] under "levels"
        // the two readers are named levels[0] and levels[2].
        const std::string path =
            m_Path + ": " + std::string(member) + "[" + std::to_string(i) + "]";
        const json& element = (*it)[i];
        if (!element.is_object()) {
            Log::Warning(path + " is not an object; skipped");
            continue;
        }
        auto node = std::make_shared<Node>();
        node->root = m_Node->root;
        node->value = &element;
        out.push_back(JsonAsset(std::move(node), path));
    }
    return out;
}

}  // namespace engine
