// The local stand-in for remote values.
#include "services/RemoteConfigMock.h"

#include <charconv>

#include "platform/app/MainThreadDispatcher.h"

namespace Kavro {

// Serves config values from a map of texts, filled from the declared test values only in test mode
// and by the setters later. The typed getters look a key up through Find and parse its text on
// each read. A missing key or a text that doesn't parse gives the caller's default.
RemoteConfigMock::RemoteConfigMock(IJsonService& json, bool isTest,
                                   const std::vector<RemoteConfigData>& data)
    : m_Json(&json) {
    if (!isTest) return;
    // Entries without a key are skipped, and for a repeated key the last test value wins.
    for (const RemoteConfigData& d : data)
        if (!d.keyName.empty()) m_Values[d.keyName] = d.testValue;
}

void RemoteConfigMock::Load(std::function<void()> callback) {
    // The task captures only the callback, not this object, so it doesn't depend on the store
    // still existing when it runs.
    engine::MainThreadDispatcher::Enqueue([callback = std::move(callback)] {
        if (callback) callback();
    });
}

// The pointer refers into the map, so it spares a copy but must not be kept across changes to the
// entry.
const std::string* RemoteConfigMock::Find(const std::string& key) const {
    const auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : &it->second;
}

StoredText RemoteConfigMock::ReadStored(const std::string& key) {
    const std::string* v = Find(key);
    if (!v) return {};
    return {StoredText::State::Text, *v, {}};
}

bool RemoteConfigMock::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

int32_t RemoteConfigMock::GetInt(const std::string& key, int32_t defaultValue) {
    const std::string* v = Find(key);
    int32_t out = 0;
    if (!v) return defaultValue;
    const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // The whole text must be a number in range: "12" gives 12, while "12abc", "+5" and
    // "3000000000" give the default.
    return ec == std::errc() && end == v->data() + v->size() ? out : defaultValue;
}

bool RemoteConfigMock::GetBool(const std::string& key, bool defaultValue) {
    const std::string* v = Find(key);
    if (!v) return defaultValue;
    // Only these exact spellings count; "TRUE" or "yes" falls through to the default.
    if (*v == "true" || *v == "True" || *v == "1") return true;
    if (*v == "false" || *v == "False" || *v == "0") return false;
    return defaultValue;
}

float RemoteConfigMock::GetFloat(const std::string& key, float defaultValue) {
    const std::string* v = Find(key);
    float out = 0;
    if (!v) return defaultValue;
    const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // As with integers, leftover characters reject the text: "1.5" gives 1.5, but "1.5f" gives the
    // default.
    return ec == std::errc() && end == v->data() + v->size() ? out : defaultValue;
}

std::string RemoteConfigMock::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* v = Find(key);
    return v ? *v : defaultValue;
}

}  // namespace Kavro
