// The enciphering layer under the secure store. Key names are hashed with a derived salt;
// each value is stored as Base64 of AES-256-CBC of the value followed by its own MD5, so
// that an edited value reads as absent. The pass phrases and the salt are settings in
// assets/settings/SecureStore.json, the same for every install and every version; they are
// never logged.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/StoredText.h"

namespace Kavro {

class SecurityPlayerPrefs {
public:
    static constexpr int keySize = 256;
    static constexpr int blockSize = 128;
    static constexpr int _hashLen = 32;
    static constexpr int kIterations = 1000;
    static constexpr const char* kSettingsFile = "settings/SecureStore.json";

    static std::string MakeHash(std::string_view text);
    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> bytes);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> bytes);
    // Text forms: UTF-8 bytes enciphered and given as Base64, and back; nullopt for text that
    // is not Base64 or does not decipher.
    static std::string Encrypt(std::string_view input);
    static std::optional<std::string> Decrypt(std::string_view input);

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int32_t value);
    static void SetLong(const std::string& key, int64_t value);
    static void SetFloat(const std::string& key, float value);
    // The stored text, or `defaultValue` when it is empty, missing or fails the check.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Wipes the whole preference store, plain keys included.
    static void DeleteAll();
    static void Save();

    // Base64 of the 16 derived key-name salt bytes.
    static const std::string& _saltForKey();
    // The key under which `key` is stored.
    static std::string StoredKey(const std::string& key);
    // False when the settings could not be read: reads then give defaults and writes are
    // refused, so that values enciphered with the right settings are never overwritten.
    static bool IsReady();
    // What is stored under `key`, deciphered and checked, without any warning. Nothing is
    // Missing while the settings cannot be read (that is reported once).
    static StoredText Inspect(const std::string& key);

private:
    // The head of a deciphered value when its hash matches (empty for a missing value or one of
    // another type); nullopt (with one warning when `warn`) when the stored text cannot be
    // deciphered or fails the check.
    static std::optional<std::string> Read(const std::string& key, bool warn);
};

}  // namespace Kavro
