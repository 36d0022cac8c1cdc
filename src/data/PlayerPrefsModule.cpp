// The plain store over the preference store.
#include "data/PlayerPrefsModule.h"

#include "platform/store/PlayerPrefs.h"

namespace Kavro {

using engine::PlayerPrefs;

void PlayerPrefsModule::SetInt(const std::string& key, int32_t value) {
    PlayerPrefs::SetInt(key, value);
}
void PlayerPrefsModule::SetBool(const std::string& key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}
void PlayerPrefsModule::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
void PlayerPrefsModule::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}
int32_t PlayerPrefsModule::GetInt(const std::string& key, int32_t defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
bool PlayerPrefsModule::GetBool(const std::string& key, bool defaultValue) {
    const int32_t v = PlayerPrefs::GetInt(key, -1);
    return v == -1 ? defaultValue : v != 0;
}
float PlayerPrefsModule::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
std::string PlayerPrefsModule::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void PlayerPrefsModule::Save() {
    PlayerPrefs::Save();
}
void PlayerPrefsModule::Load(std::function<void()> /*callback*/) {}
bool PlayerPrefsModule::HasKey(const std::string& key) {
    return PlayerPrefs::HasKey(key);
}
StoredText PlayerPrefsModule::ReadStored(const std::string& key) {
    switch (PlayerPrefs::TypeOf(key)) {
        case PlayerPrefs::ValueType::None:
            return {};
        case PlayerPrefs::ValueType::String:
            return {StoredText::State::Text, PlayerPrefs::GetString(key, ""), {}};
        case PlayerPrefs::ValueType::Int:
            return {StoredText::State::WrongType, {}, "is stored as an integer, not text"};
        case PlayerPrefs::ValueType::Float:
            break;
    }
    return {StoredText::State::WrongType, {}, "is stored as a float, not text"};
}
std::string PlayerPrefsModule::StoredKey(const std::string& key) {
    return key;
}

}  // namespace Kavro
