// Deriving the secure store's secrets once, and enciphering and checking its values.
#include "data/SecurityPlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/crypto/Crypto.h"
#include "platform/store/PlayerPrefs.h"

namespace Kavro {

using engine::Crypto;
using engine::PlayerPrefs;

namespace {

// Derives a key-name salt, a cipher key and an IV from the settings file, and uses them to hash
// key names and encipher values before these go into PlayerPrefs as strings. A write appends the
// value's hash, enciphers the whole and encodes it as Base64; Inspect undoes those steps, and
// Read, GetString and the number getters build on it. Numbers travel as text, so they share the
// string format. The secrets are derived on first use and stay fixed for the process; when that
// fails, setters return early and getters give their defaults.
struct Secrets {
    bool ready = false;
    std::string saltForKey;
    std::vector<uint8_t> keys;
    std::vector<uint8_t> iv;
};

// Two digits make one byte, so "0aff" gives 0x0a, 0xff. The end check rejects a pair such as "4g",
// where parsing stops after one digit. Empty text gives an empty vector, not nullopt, so the
// caller must check the length.
std::optional<std::vector<uint8_t>> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        uint8_t b = 0;
        const auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, b, 16);
        if (ec != std::errc() || end != hex.data() + i + 2) return std::nullopt;
        out.push_back(b);
    }
    return out;
}

Secrets Derive() {
    Secrets s;
    const std::string path =
        engine::Application::streamingAssetsPath() + "/" + SecurityPlayerPrefs::kSettingsFile;
    std::ifstream in(path);
    // With exceptions turned off, a missing or malformed file gives a discarded value instead of a
    // throw. The lookups below then return empty strings, and the check after them reports the
    // failure.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    const auto text = [&](const char* name) -> std::string {
        // The order matters: contains must come before the const operator[], which may not be used
        // with an absent name.
        if (!j.is_object() || !j.contains(name) || !j[name].is_string()) return {};
        return j[name].get<std::string>();
    };
    const std::string keyPhrase = text("keyNamePassPhrase");
    const std::string valuePhrase = text("valuePassPhrase");
    const auto salt = FromHex(text("salt"));
    if (keyPhrase.empty() || valuePhrase.empty() || !salt || salt->size() != 8) {
        engine::Log::Error("secure store settings missing or broken in " + path +
                           " (keyNamePassPhrase, valuePassPhrase, 8-byte hex salt): secure values"
                           " read as absent and are not written");
        return s;
    }
    const auto keySalt = Crypto::Pbkdf2HmacSha1(keyPhrase, *salt, SecurityPlayerPrefs::kIterations,
                                                SecurityPlayerPrefs::blockSize / 8);
    const size_t keyBytes = SecurityPlayerPrefs::keySize / 8;
    // One 48-byte stream serves both secrets: bytes 0 to 31 become the key and 32 to 47 the IV.
    // Changing the iterations, the sizes or the split makes values already stored unreadable.
    const auto stream = Crypto::Pbkdf2HmacSha1(valuePhrase, *salt, SecurityPlayerPrefs::kIterations,
                                               keyBytes + SecurityPlayerPrefs::blockSize / 8);
    if (keySalt.empty() || stream.empty()) {
        engine::Log::Error("secure store: key derivation failed");
        return s;
    }
    s.saltForKey = Crypto::Base64Encode(keySalt);
    s.keys.assign(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(keyBytes));
    s.iv.assign(stream.begin() + static_cast<std::ptrdiff_t>(keyBytes), stream.end());
    // Set last, so that the early returns above leave ready false.
    s.ready = true;
    return s;
}

const Secrets& S() {
    // A function-local static is initialised once, even with several threads. A failed derivation
    // is kept too, so corrected settings take effect only after a restart.
    static const Secrets s = Derive();
    return s;
}

// The whole text must be a number that fits T: "12x", empty text and "99999999999" as int32_t all
// give nullopt, which the getters turn into their default.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Without a precision, to_chars writes the shortest text that from_chars reads back to the same
// float, so SetFloat and GetFloat lose nothing. The longest int64_t takes 20 characters, well
// within the buffer.
template <typename T>
std::string NumberText(T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

bool SecurityPlayerPrefs::IsReady() {
    return S().ready;
}
const std::string& SecurityPlayerPrefs::_saltForKey() {
    return S().saltForKey;
}

// The result is 32 hex digits, which _hashLen must match, because Inspect cuts the hash off by
// that length.
std::string SecurityPlayerPrefs::MakeHash(std::string_view text) {
    return Crypto::Md5Hex(text);
}

std::optional<std::vector<uint8_t>> SecurityPlayerPrefs::Encrypt(std::span<const uint8_t> bytes) {
    if (!S().ready) return std::nullopt;
    return Crypto::AesCbcEncrypt(S().keys, S().iv, bytes);
}

std::optional<std::vector<uint8_t>> SecurityPlayerPrefs::Decrypt(std::span<const uint8_t> bytes) {
    if (!S().ready) return std::nullopt;
    return Crypto::AesCbcDecrypt(S().keys, S().iv, bytes);
}

std::string SecurityPlayerPrefs::Encrypt(std::string_view input) {
    const auto cipher = Encrypt(Crypto::AsBytes(input));
    return cipher ? Crypto::Base64Encode(*cipher) : std::string();
}

std::optional<std::string> SecurityPlayerPrefs::Decrypt(std::string_view input) {
    const auto bytes = Crypto::Base64Decode(input);
    if (!bytes) return std::nullopt;
    const auto plain = Decrypt(*bytes);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

std::string SecurityPlayerPrefs::StoredKey(const std::string& key) {
    return MakeHash(key + _saltForKey());
}

void SecurityPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (!S().ready) return;  // reported once when the settings were read
    // For "5" the enciphered text is "5" followed by 32 hash digits, 33 characters in all.
    PlayerPrefs::SetString(StoredKey(key), Encrypt(value + MakeHash(value)));
}

void SecurityPlayerPrefs::SetInt(const std::string& key, int32_t value) {
    SetString(key, NumberText(value));
}
void SecurityPlayerPrefs::SetLong(const std::string& key, int64_t value) {
    SetString(key, NumberText(value));
}
void SecurityPlayerPrefs::SetFloat(const std::string& key, float value) {
    SetString(key, NumberText(value));
}

StoredText SecurityPlayerPrefs::Inspect(const std::string& key) {
    using State = StoredText::State;
    if (!S().ready) return {};
    const std::string storedKey = StoredKey(key);
    // This class writes strings only, so a number under the hashed name came from elsewhere and is
    // reported as such.
    switch (PlayerPrefs::TypeOf(storedKey)) {
        case PlayerPrefs::ValueType::None:
            return {};
        case PlayerPrefs::ValueType::Int:
            return {State::WrongType, {}, "is stored as an integer, not cipher text"};
        case PlayerPrefs::ValueType::Float:
            return {State::WrongType, {}, "is stored as a float, not cipher text"};
        case PlayerPrefs::ValueType::String:
            break;
    }
    const std::string stored = PlayerPrefs::GetString(storedKey, "");
    // An empty stored string is taken as empty text without a hash check. A value of "" written by
    // SetString is different: it is stored as the cipher text of its hash alone.
    if (stored.empty()) return {State::Text, {}, {}};
    const auto plain = Decrypt(stored);
    if (!plain) return {State::Unreadable, {}, "is not readable cipher text"};
    // The length test must come first, since the subtraction is unsigned and would wrap for a
    // shorter text. With 33 characters headLen is 1, and the hash of that one character must equal
    // the other 32.
    if (plain->size() >= static_cast<size_t>(_hashLen)) {
        const size_t headLen = plain->size() - _hashLen;
        if (MakeHash(std::string_view(*plain).substr(0, headLen)) ==
            std::string_view(*plain).substr(headLen))
            return {State::Text, plain->substr(0, headLen), {}};
    }
    return {State::Unreadable, {}, "failed its integrity check"};
}

std::optional<std::string> SecurityPlayerPrefs::Read(const std::string& key, bool warn) {
    if (!S().ready) return std::nullopt;
    StoredText stored = Inspect(key);
    if (stored.state != StoredText::State::Unreadable) return std::move(stored.text);
    if (warn)
        engine::Log::Warning("secure value \"" + key + "\" " + stored.why + "; treated as absent");
    return std::nullopt;
}

std::string SecurityPlayerPrefs::GetString(const std::string& key,
                                           const std::string& defaultValue) {
    const auto v = Read(key, true);
    // Empty counts as absent here and in HasKey, so storing "" reads back as the default.
    return v && !v->empty() ? *v : defaultValue;
}

int32_t SecurityPlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
    // The empty default does not parse, so a missing value ends up as defaultValue. So does a
    // value of another form, such as "1.5" read as an integer.
    return ParseNumber<int32_t>(GetString(key, "")).value_or(defaultValue);
}
int64_t SecurityPlayerPrefs::GetLong(const std::string& key, int64_t defaultValue) {
    return ParseNumber<int64_t>(GetString(key, "")).value_or(defaultValue);
}
float SecurityPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return ParseNumber<float>(GetString(key, "")).value_or(defaultValue);
}

bool SecurityPlayerPrefs::HasKey(const std::string& key) {
    const auto v = Read(key, false);
    return v && !v->empty();
}

void SecurityPlayerPrefs::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(StoredKey(key));
}
void SecurityPlayerPrefs::DeleteAll() {
    PlayerPrefs::DeleteAll();
}
void SecurityPlayerPrefs::Save() {
    PlayerPrefs::Save();
}

}  // namespace Kavro
