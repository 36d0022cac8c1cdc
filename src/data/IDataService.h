// A key-value store of the game (plain or secure), with records stored as their JSON text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/IJsonService.h"
#include "data/StoredText.h"

namespace Kavro {

class IDataService {
public:
    virtual ~IDataService() = default;

    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    template <typename T>
    void SetObject(const std::string& key, const T& value) {
        SetString(key, jsonService().ToJson(value));
    }
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    // Nothing stored, empty text, a null record, or a value that cannot be read give
    // `defaultValue`. All but the first are warned about; a value that cannot be read at all
    // is first kept aside (KeepAside), so that the next save cannot destroy it.
    template <typename T>
    T GetObject(const std::string& key, T defaultValue) {
        const StoredText stored = ReadStored(key);
        if (stored.state == StoredText::State::Missing) return defaultValue;
        IJsonService::ReadOutcome outcome;
        std::optional<T> value;
        if (stored.state == StoredText::State::Text)
            value = jsonService().template FromJson<T>(stored.text, &outcome);
        if (!value) ReportNotRead(key, stored, outcome);
        return value ? std::move(*value) : std::move(defaultValue);
    }
    // What is stored under `key` as a record's text would be read.
    virtual StoredText ReadStored(const std::string& key) = 0;
    // The preference-store key that holds `key`'s value.
    virtual std::string StoredKey(const std::string& key) = 0;
    // Copies the value under `key`, exactly as stored, to the first of "key.broken",
    // "key.broken.2", ... "key.broken.5" that is free or already holds the same (the last when
    // all are taken), and returns that name; empty when nothing is stored under `key`.
    std::string KeepAside(const std::string& key);
    static constexpr int kAsideCopies = 5;
    // Writes the store to the device.
    virtual void Save() = 0;
    // For stores that load from elsewhere; the game's stores do nothing and never call back.
    virtual void Load(std::function<void()> callback) = 0;
    virtual bool HasKey(const std::string& key) = 0;

    virtual IJsonService& jsonService() = 0;

private:
    void ReportNotRead(const std::string& key, const StoredText& stored,
                       const IJsonService::ReadOutcome& outcome);
};

}  // namespace Kavro
