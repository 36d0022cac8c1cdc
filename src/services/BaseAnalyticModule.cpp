// Unique events.
#include "services/BaseAnalyticModule.h"

#include <algorithm>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "services/AdjustAnalyticEventConfig.h"

namespace Kavro {

// Decides whether a sink may send a unique event, and records the sending in the same call, so
// callers should ask only when they are about to send. Events without a table row, or not marked
// unique, pass without being recorded. The record is shared through the pool, with one entry per
// event name listing the sinks that sent it.
bool BaseAnalyticModule::CheckPushedUniqueEvent(const std::string& eventName,
                                                AnalyticDataParamType type) {
    if (!eventConfig) return false;
    const auto* row = eventConfig->GetEventParam(eventName);
    if (!row || !row->param.isUnique) return false;
    AnalyticSaveData* saved = Pool::Get<AnalyticSaveData>();
    if (!saved) return false;
    auto entry = std::find_if(saved->listParam.begin(), saved->listParam.end(),
                              [&](const AnalyticDataParam& p) { return p.eventName == eventName; });
    // An entry made by one sink does not stop another: with {Adjust} stored, Firebase still passes
    // once and leaves {Adjust, Firebase}.
    if (entry != saved->listParam.end() &&
        std::find(entry->listType.begin(), entry->listType.end(), type) != entry->listType.end())
        return true;
    if (entry == saved->listParam.end()) {
        // Appending may move the vector's storage, so the iterator is taken afresh.
        saved->listParam.push_back({eventName, {}});
        entry = saved->listParam.end() - 1;
    }
    entry->listType.push_back(type);
    EventController::RaiseEvent(EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA);
    return false;
}

}  // namespace Kavro
