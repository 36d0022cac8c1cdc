// Records that could not be read: one warning each, and a copy kept aside first.
#include "data/IDataService.h"

#include "platform/app/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace Kavro {

// Deals with stored records that GetObject could not turn into a value. ReportNotRead words the
// single warning and decides whether a copy is needed: empty text and null hold nothing worth
// keeping, the rest goes through KeepAside first. KeepAside copies inside the preference store, so
// the value is never parsed or converted on the way.
std::string IDataService::KeepAside(const std::string& key) {
    using engine::PlayerPrefs;
    const std::string from = StoredKey(key);
    if (PlayerPrefs::TypeOf(from) == PlayerPrefs::ValueType::None) return {};
    std::string name;
    // If no slot fits, the loop ends with the name still at the fifth one, and the copy below
    // overwrites it.
    for (int copy = 1; copy <= kAsideCopies; ++copy) {
        name = key + ".broken" + (copy == 1 ? "" : "." + std::to_string(copy));
        const std::string to = StoredKey(name);
        if (PlayerPrefs::TypeOf(to) == PlayerPrefs::ValueType::None || PlayerPrefs::Same(from, to))
            break;
    }
    PlayerPrefs::Copy(from, StoredKey(name));
    return name;
}

void IDataService::ReportNotRead(const std::string& key, const StoredText& stored,
                                 const IJsonService::ReadOutcome& outcome) {
    using Kind = IJsonService::ReadOutcome::Kind;
    const std::string record = "saved record \"" + key + "\" ";
    std::string why;
    // The outcome is filled in only when there was text to parse; in other states the reason comes
    // from the stored entry.
    if (stored.state == StoredText::State::Text) {
        if (outcome.kind == Kind::Empty) {
            engine::Log::Warning(record + "is stored empty; using the defaults");
            return;
        }
        if (outcome.kind == Kind::Null) {
            engine::Log::Warning(record + "is stored as null; using the defaults");
            return;
        }
        why = outcome.why;
    } else {
        why = stored.why;
    }
    const std::string aside = KeepAside(key);
    engine::Log::Warning(record + why + "; it is kept as \"" + aside +
                         "\" and the defaults are used");
}

}  // namespace Kavro
