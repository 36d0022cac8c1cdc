// How often each analytics event has been pushed since installation, in the plain store.
#pragma once

#include <cstdint>
#include <string>

namespace Kavro {

class IDataService;

class EventCountModule {
public:
    static constexpr const char* COUNT_PREFIX = "EventCount.";

    explicit EventCountModule(IDataService& dataNormal) : m_Data(&dataNormal) {}

    std::string GetSaveKey(const std::string& eventID) const { return COUNT_PREFIX + eventID; }
    int32_t GetCount(const std::string& eventID);
    // Stores and returns the count plus one.
    int32_t IncreaseCount(const std::string& eventID);
    void ResetCount(const std::string& eventID);

private:
    IDataService* m_Data;
};

}  // namespace Kavro
