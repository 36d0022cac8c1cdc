// The secure store over SecurityPlayerPrefs.
#include "data/SecurePlayerPrefsModule.h"

#include "data/SecurityPlayerPrefs.h"

namespace Kavro {

// Passes the data-service calls on to the static SecurityPlayerPrefs functions and keeps no state
// of its own. Booleans are the one kind that changes form on the way, since the layer below has no
// boolean: they travel as the integers 1 and 0. ReadStored and StoredKey give a caller the checked
// state of a stored text and the name it lies under.
void SecurePlayerPrefsModule::SetInt(const std::string& key, int32_t value) {
    SecurityPlayerPrefs::SetInt(key, value);
}
void SecurePlayerPrefsModule::SetBool(const std::string& key, bool value) {
    SecurityPlayerPrefs::SetInt(key, value ? 1 : 0);
}
void SecurePlayerPrefsModule::SetFloat(const std::string& key, float value) {
    SecurityPlayerPrefs::SetFloat(key, value);
}
void SecurePlayerPrefsModule::SetString(const std::string& key, const std::string& value) {
    SecurityPlayerPrefs::SetString(key, value);
}
int32_t SecurePlayerPrefsModule::GetInt(const std::string& key, int32_t defaultValue) {
    return SecurityPlayerPrefs::GetInt(key, defaultValue);
}
bool SecurePlayerPrefsModule::GetBool(const std::string& key, bool defaultValue) {
    // The default is -1 because SetBool writes 1 or 0, so -1 stands for missing or unreadable. A
    // stored 0 gives false, a 1 gives true, and -1 gives defaultValue.
    const int32_t v = SecurityPlayerPrefs::GetInt(key, -1);
    return v == -1 ? defaultValue : v != 0;
}
float SecurePlayerPrefsModule::GetFloat(const std::string& key, float defaultValue) {
    return SecurityPlayerPrefs::GetFloat(key, defaultValue);
}
std::string SecurePlayerPrefsModule::GetString(const std::string& key,
                                               const std::string& defaultValue) {
    return SecurityPlayerPrefs::GetString(key, defaultValue);
}
void SecurePlayerPrefsModule::Save() {
    SecurityPlayerPrefs::Save();
}
void SecurePlayerPrefsModule::Load(std::function<void()> /*callback*/) {}
bool SecurePlayerPrefsModule::HasKey(const std::string& key) {
    return SecurityPlayerPrefs::HasKey(key);
}
StoredText SecurePlayerPrefsModule::ReadStored(const std::string& key) {
    return SecurityPlayerPrefs::Inspect(key);
}
std::string SecurePlayerPrefsModule::StoredKey(const std::string& key) {
    return SecurityPlayerPrefs::StoredKey(key);
}

}  // namespace Kavro
