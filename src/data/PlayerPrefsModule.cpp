// What the plain store holds under a key, as a record's text would be read.
#include "data/PlayerPrefsModule.h"

namespace Kavro {

using engine::PlayerPrefs;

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
