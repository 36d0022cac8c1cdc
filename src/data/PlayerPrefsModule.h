// The plain store: values under their own keys in the preference store.
#pragma once

#include "data/PrefsModule.h"
#include "platform/store/PlayerPrefs.h"

namespace Kavro {

class PlayerPrefsModule : public PrefsModule<engine::PlayerPrefs> {
public:
    using PrefsModule::PrefsModule;

    StoredText ReadStored(const std::string& key) override;
    std::string StoredKey(const std::string& key) override;
};

}  // namespace Kavro
