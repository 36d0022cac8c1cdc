// Push counters.
#include "services/EventCountModule.h"

#include "data/IDataService.h"

namespace Kavro {

// Keeps one counter per event under "EventCount." plus its ID. A missing key reads as 0, so the
// first increase stores and returns 1. Nothing here asks the store to save.
int32_t EventCountModule::GetCount(const std::string& eventID) {
    return m_Data->GetInt(GetSaveKey(eventID), 0);
}

int32_t EventCountModule::IncreaseCount(const std::string& eventID) {
    const int32_t count = GetCount(eventID) + 1;
    m_Data->SetInt(GetSaveKey(eventID), count);
    return count;
}

void EventCountModule::ResetCount(const std::string& eventID) {
    m_Data->SetInt(GetSaveKey(eventID), 0);
}

}  // namespace Kavro
