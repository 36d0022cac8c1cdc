// The preference store: int32, float and string values under string keys, kept in memory and
// written to one SQLite file in the data folder by Save. A process killed at any moment leaves
// the file as it was after the last Save that returned.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    // Reading a key that holds another type gives the default, as on the devices.
    static void SetInt(const std::string& key, int32_t value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    enum class ValueType { None, Int, Float, String };
    static ValueType TypeOf(const std::string& key);
    // Copies the value under `from`, its type and bytes unchanged, to `to`; false when `from`
    // holds nothing.
    static bool Copy(const std::string& from, const std::string& to);
    // Both keys hold the same type and value.
    static bool Same(const std::string& a, const std::string& b);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes every change since the last Save in one transaction; false when it failed (the
    // changes stay pending and the next Save tries again).
    static bool Save();

    // The file name inside the data folder.
    static constexpr const char* kFileName = "PlayerPrefs.sqlite";
    // The store opens on first use from the data folder. Tests and tools point it elsewhere;
    // unsaved changes are dropped, like a process that ends without saving.
    static void UseFile(const std::string& path);
    // Forgets the in-memory values and reads the file again on next use (a fresh start).
    static void Reload();
    static std::string filePath();
};

}  // namespace engine
