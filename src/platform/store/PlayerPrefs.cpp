// The preference store's values in memory and their changes since the last Save.
#include "platform/store/PlayerPrefs.h"

#include <map>
#include <set>

#include "platform/app/Application.h"
#include "platform/store/SqliteStore.h"

namespace engine {

namespace {

// Preferences are read from the file on first use, served from memory, and written back only by
// Save. Setters and deletes note the touched keys in changed and removed, which Save hands to the
// SqliteStore together with the values. A key is in at most one of the two sets, and both are
// emptied only after a commit succeeds.
struct State {
    bool loaded = false;
    std::string path;  // empty: the data folder's file
    std::map<std::string, PrefValue> values;
    std::set<std::string> changed;
    std::set<std::string> removed;
    bool wipeAll = false;
    SqliteStore file;
};

State& S() {
    static State s;
    return s;
}

State& Loaded() {
    State& s = S();
    if (!s.loaded) {
        // Set even if Open fails: the store then works from memory, and only Save tries the file
        // again.
        s.loaded = true;
        s.file.Open(PlayerPrefs::filePath(), s.values);
        s.changed.clear();
        s.removed.clear();
        s.wipeAll = false;
    }
    return s;
}

void Put(const std::string& key, PrefValue v) {
    State& s = Loaded();
    s.values[key] = std::move(v);
    s.changed.insert(key);
    s.removed.erase(key);
}

// There is no conversion between types: after SetInt("a", 3), GetFloat("a", 1.0f) returns 1.0,
// just as for a missing key.
template <typename T>
T Get(const std::string& key, const T& def) {
    const State& s = Loaded();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return def;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
    Put(key, value);
}
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t def) {
    return Get<int32_t>(key, def);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float def) {
    return Get<float>(key, def);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return Get<std::string>(key, def);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Loaded().values.count(key) > 0;
}

PlayerPrefs::ValueType PlayerPrefs::TypeOf(const std::string& key) {
    const State& s = Loaded();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return ValueType::None;
    if (std::holds_alternative<int32_t>(it->second)) return ValueType::Int;
    if (std::holds_alternative<float>(it->second)) return ValueType::Float;
    return ValueType::String;
}

bool PlayerPrefs::Copy(const std::string& from, const std::string& to) {
    const State& s = Loaded();
    const auto it = s.values.find(from);
    if (it == s.values.end()) return false;
    PrefValue copy = it->second;
    Put(to, std::move(copy));
    return true;
}

// Two missing keys do not count as the same, and the types must match too: int 1 differs from
// float 1.
bool PlayerPrefs::Same(const std::string& a, const std::string& b) {
    const State& s = Loaded();
    const auto ia = s.values.find(a);
    const auto ib = s.values.find(b);
    return ia != s.values.end() && ib != s.values.end() && ia->second == ib->second;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    State& s = Loaded();
    if (s.values.erase(key) == 0) return;
    s.changed.erase(key);
    // Recorded even if the key was set after the last Save, since an older value may still be in
    // the file.
    s.removed.insert(key);
}

void PlayerPrefs::DeleteAll() {
    State& s = Loaded();
    s.values.clear();
    s.changed.clear();
    s.removed.clear();
    // Stands in for listing every key in removed. Keys set afterwards go into changed as usual, so
    // they are written by the same Save.
    s.wipeAll = true;
}

bool PlayerPrefs::Save() {
    State& s = Loaded();
    // With nothing to write, the result just tells whether the file is open.
    if (!s.wipeAll && s.changed.empty() && s.removed.empty()) return s.file.isOpen();
    if (!s.file.isOpen()) {
        // The file may have become available since (a folder created late): try once more.
        std::map<std::string, PrefValue> onDisk;
        if (!s.file.Open(filePath(), onDisk)) return false;
        // Values in memory win over those on disk, and keys deleted in the meantime stay deleted.
        // If disk has a=1, b=2 and memory has a=5 with b removed, a stays 5 and b is not brought
        // back. After a DeleteAll nothing is merged.
        if (!s.wipeAll) {
            for (auto& [k, v] : onDisk)
                if (!s.values.count(k) && !s.removed.count(k)) s.values.emplace(k, v);
        }
    }
    // On failure the change sets are kept, so a later Save writes them again.
    if (!s.file.Commit(s.wipeAll, s.removed, s.changed, s.values)) return false;
    s.changed.clear();
    s.removed.clear();
    s.wipeAll = false;
    return true;
}

// Unsaved changes are dropped, so call Save first to keep them. The new file is opened at the next
// access, not here.
void PlayerPrefs::UseFile(const std::string& path) {
    State& s = S();
    s.file.Close();
    s.values.clear();
    s.changed.clear();
    s.removed.clear();
    s.wipeAll = false;
    s.loaded = false;
    s.path = path;
}

void PlayerPrefs::Reload() {
    // The argument refers to the very string UseFile assigns to, so UseFile must not clear s.path
    // before that assignment.
    UseFile(S().path);
}

std::string PlayerPrefs::filePath() {
    const State& s = S();
    if (!s.path.empty()) return s.path;
    return Application::persistentDataPath() + "/" + kFileName;
}

}  // namespace engine
