// Remote values with their cache and test values, and the fetch that refreshes them.
#include "services/FirebaseRemoteConfigModule.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "platform/app/Log.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "platform/text/AsciiCase.h"

namespace Kavro {

namespace {

// Answers typed settings from three sources in order: the fetched or test value, the local cache,
// then the declared test value, with the caller's default last. All values are held as text and
// parsed on reading, and one that does not parse lets the next source answer. Load fetches new
// values, and OnFetched copies those of declared keys into the cache, so that a later session can
// answer before its own fetch ends.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T out{};
    const char* end = text.data() + text.size();
    const auto [last, ec] = std::from_chars(text.data(), end, out);
    if (text.empty() || ec != std::errc() || last != end) return std::nullopt;
    return out;
}

std::optional<bool> ParseBool(const std::string& text) {
    // Ignoring case lets the "True" and "False" written by SetBool read back. Other spellings,
    // such as "1" or "yes", are no answer.
    if (engine::AsciiCase::Equal(text, "true")) return true;
    if (engine::AsciiCase::Equal(text, "false")) return false;
    return std::nullopt;
}

}  // namespace

FirebaseRemoteConfigModule::FirebaseRemoteConfigModule(IJsonService& jsonService,
                                                       ISetUpSdkService* firebaseSetUp,
                                                       IDataService& localData, bool isTest,
                                                       const std::vector<RemoteConfigData>& data,
                                                       std::string platform)
    : m_JsonService(&jsonService),
      m_FirebaseSetUp(firebaseSetUp),
      m_LocalData(&localData),
      m_IsTest(isTest),
      m_Platform(std::move(platform)) {
    // Rows without a name are skipped, and for a repeated name the last row wins.
    for (const RemoteConfigData& d : data)
        if (!d.keyName.empty()) m_DictData[d.keyName] = d;
}

// Looks a key up among the fetched values under the remote name declared for this platform. An
// undeclared key, or one whose remote name is empty, is looked up under its own name. Returns an
// empty string when there is no value.
std::string FirebaseRemoteConfigModule::GetRemoteValue(const std::string& key) const {
    std::string remoteKey = key;
    if (const auto it = m_DictData.find(key); it != m_DictData.end()) {
        // In test mode a declared key answers with its test value, even an empty one, and fetched
        // values are not consulted for it.
        if (m_IsTest) return it->second.testValue;
        const std::string& declared = engine::AsciiCase::Equal(m_Platform, "ios")
                                          ? it->second.remoteKeyIOS
                                          : it->second.remoteKeyAndroid;
        if (!declared.empty()) remoteKey = declared;
    }
    const auto v = m_DictValue.find(remoteKey);
    return v == m_DictValue.end() ? std::string() : v->second;
}

// Gives a value only for declared keys in test mode; otherwise this source is empty and the
// caller's default decides.
std::string FirebaseRemoteConfigModule::GetConfigValue(const std::string& key) const {
    const auto it = m_DictData.find(key);
    return m_IsTest && it != m_DictData.end() ? it->second.testValue : std::string();
}

// The order is the priority. In test mode a declared key has its test value first as well as last,
// so a non-empty test value wins over the cache.
std::vector<std::string> FirebaseRemoteConfigModule::Candidates(const std::string& key) {
    return {GetRemoteValue(key), m_LocalData->GetString(GetSaveKey(key), ""), GetConfigValue(key)};
}

void FirebaseRemoteConfigModule::WarnWrongType(const std::string& key, const std::string& text,
                                               const char* type) {
    // An empty text means that the source has no value, which is no error. The set keeps one entry
    // per key and type, so a setting read every frame warns once. Only the length of the text is
    // logged, not its content.
    if (text.empty() || !m_Warned.insert(key + '\n' + type).second) return;
    engine::Log::Warning("Remote config: \"" + key + "\" is not " + type + " (" +
                         std::to_string(text.size()) + " characters); a later source answers");
}

void FirebaseRemoteConfigModule::SetInt(const std::string& key, int32_t value) {
    SetString(key, std::to_string(value));
}

void FirebaseRemoteConfigModule::SetBool(const std::string& key, bool value) {
    SetString(key, value ? "True" : "False");
}

void FirebaseRemoteConfigModule::SetFloat(const std::string& key, float value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f is stored as "0.1". It also ignores the locale, as the parser does.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetString(key, std::string(buffer, ec == std::errc() ? end : buffer));
}

void FirebaseRemoteConfigModule::SetString(const std::string& key, const std::string& value) {
    // Setters write only to the cache, so a fetched value for the same key still comes first when
    // reading.
    m_LocalData->SetString(GetSaveKey(key), value);
}

int32_t FirebaseRemoteConfigModule::GetInt(const std::string& key, int32_t defaultValue) {
    for (const std::string& text : Candidates(key)) {
        // The whole text must be an integer within range. With "12.5" fetched and "7" cached, the
        // first is refused with a warning and 7 is returned.
        if (const auto v = ParseNumber<int32_t>(text)) return *v;
        WarnWrongType(key, text, "an integer");
    }
    return defaultValue;
}

float FirebaseRemoteConfigModule::GetFloat(const std::string& key, float defaultValue) {
    for (const std::string& text : Candidates(key)) {
        if (const auto v = ParseNumber<float>(text)) return *v;
        WarnWrongType(key, text, "a number");
    }
    return defaultValue;
}

bool FirebaseRemoteConfigModule::GetBool(const std::string& key, bool defaultValue) {
    for (const std::string& text : Candidates(key)) {
        // A stored false is a found answer too: the optional holds it, so the loop ends here
        // rather than going on to the next source.
        if (const auto v = ParseBool(text)) return *v;
        WarnWrongType(key, text, "true or false");
    }
    return defaultValue;
}

std::string FirebaseRemoteConfigModule::GetString(const std::string& key,
                                                  const std::string& defaultValue) {
    // Empty means absent here, so an empty fetched string cannot hide a cached one. Candidates
    // returns a fresh vector, so moving out of it costs the module nothing.
    for (std::string& text : Candidates(key))
        if (!text.empty()) return std::move(text);
    return defaultValue;
}

StoredText FirebaseRemoteConfigModule::ReadStored(const std::string& key) {
    const std::string text = GetString(key, "");
    // A missing key and an empty value both give a default StoredText.
    if (text.empty()) return {};
    return {StoredText::State::Text, text, {}};
}

bool FirebaseRemoteConfigModule::HasKey(const std::string& key) {
    // A declared key counts as present even when none of its sources holds a value.
    return m_LocalData->HasKey(GetSaveKey(key)) || m_DictData.count(key) > 0 ||
           m_DictValue.count(key) > 0;
}

void FirebaseRemoteConfigModule::Save() {
    m_LocalData->Save();
}

void FirebaseRemoteConfigModule::Load(std::function<void()> callback) {
    // Returns without calling the callback, so a caller must not wait for it unless the set-up
    // service is ready.
    if (!m_FirebaseSetUp || !m_FirebaseSetUp->IsReady()) return;
    if (engine::sdk::RemoteConfigSdk::url().empty() && !m_NoUrlLogged) {
        m_NoUrlLogged = true;
        engine::Log::Info(
            "Remote config: no URL configured; answering from the cache and test values");
    }
    // A late answer after the hub is rebuilt (tests) must not touch a dead module.
    engine::sdk::RemoteConfigSdk::FetchAndActivate(
        [this, alive = std::weak_ptr<char>(m_Alive),
         callback = std::move(callback)](const engine::sdk::RemoteFetchResult& r) {
            // The captured `this` may be gone by now, so this test comes before any member is
            // used; the callback is skipped as well.
            if (alive.expired()) return;
            switch (r.status) {
                case engine::sdk::RemoteFetchStatus::Success:
                    OnFetched();
                    break;
                case engine::sdk::RemoteFetchStatus::Pending:
                    engine::Log::Info("Latest Fetch call still pending.");
                    break;
                case engine::sdk::RemoteFetchStatus::Failure:
                    // A missing URL has already been logged above, so it is not reported again as
                    // a failure.
                    if (r.reason != "no URL")
                        engine::Log::Warning("Fetch failed for unknown reason (" + r.reason + ")");
                    break;
            }
            // Runs after a success, a pending fetch and a failure alike, so it means that the
            // attempt has ended, not that new values arrived.
            if (callback) callback();
        });
}

void FirebaseRemoteConfigModule::OnFetched() {
    engine::Log::Info("Remote data loaded and ready (last fetch time " +
                      std::to_string(engine::sdk::RemoteConfigSdk::LastFetchTime()) + ").");
    // Replaced as a whole and before the loop, because GetRemoteValue reads from this map.
    m_DictValue = engine::sdk::RemoteConfigSdk::Values();
    // Only declared keys are cached, under their own key rather than the platform's remote name,
    // which is how Candidates looks them up. In test mode the values written are the test values.
    for (const auto& [key, data] : m_DictData) {
        const std::string value = GetRemoteValue(key);
        // An empty value is not written, so the one cached earlier stays available.
        if (!value.empty()) SetString(key, value);
    }
    // One save after the loop covers all the keys written in it.
    m_LocalData->Save();
}

}  // namespace Kavro
