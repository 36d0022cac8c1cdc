// The secure store: the data-service operations over the enciphering layer, where a key
// counts as present only when its value passes the integrity check.
#pragma once

#include "data/PrefsModule.h"
#include "data/SecurityPlayerPrefs.h"

namespace Kavro {

class SecurePlayerPrefsModule : public PrefsModule<SecurityPlayerPrefs> {
public:
    using PrefsModule::PrefsModule;

    StoredText ReadStored(const std::string& key) override {
        return SecurityPlayerPrefs::Inspect(key);
    }
    std::string StoredKey(const std::string& key) override {
        return SecurityPlayerPrefs::StoredKey(key);
    }
};

}  // namespace Kavro
