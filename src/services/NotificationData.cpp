// Reading the schedule asset and the delay of each reminder.
#include "services/NotificationData.h"

#include <cmath>

#include "generation/RandomUtils.h"
#include "platform/app/Log.h"
#include "platform/json/JsonAsset.h"

namespace _KavroModules {

// Loads the reminder asset into message and reminder lists, then answers text and delay by index.
// A missing asset yields null, and a reminder without usable text borrows a random message.
std::shared_ptr<NotificationData> NotificationData::Load(std::string_view name) {
    const engine::JsonAsset json = engine::JsonAsset::Open(name);
    if (!json.ok()) return nullptr;
    auto data = std::make_shared<NotificationData>();
    data->Read(json);
    return data;
}

void NotificationData::Read(const engine::JsonAsset& json) {
    json.Read("listMgs", listMgs);
    for (const engine::JsonAsset& e : json.Array("listInfo")) {
        NotificationInfo info;
        e.Read("message", info.message);
        e.Read("time", info.time);
        int32_t type = 0;
        // Without a readable timeType the unit stays Second. An unknown number is kept as it is
        // and later counts as days.
        if (e.Read("timeType", type)) info.timeType = static_cast<NotificationTimeType>(type);
        // Entries are appended, so their order in the asset becomes the reminder id.
        listInfo.push_back(std::move(info));
    }
}

std::string NotificationData::RandomMessage() const {
    return Kavro::RandomUtils::Sample(listMgs);
}

std::string NotificationData::GetMessage(size_t id) const {
    if (id >= listInfo.size()) return RandomMessage();
    return listInfo[id].message.empty() ? RandomMessage() : listInfo[id].message;
}

std::optional<double> NotificationData::GetTimeSpan(size_t id) const {
    if (id >= listInfo.size()) return std::nullopt;
    const double t = listInfo[id].time;
    // NaN compares false with 0, so the sign test alone would let it through.
    if (!std::isfinite(t) || t < 0) return std::nullopt;
    // Converts to seconds: 1.5 hours gives 5400 and 2 days give 172800.
    switch (listInfo[id].timeType) {
        case NotificationTimeType::Second:
            return t;
        case NotificationTimeType::Hour:
            return t * 3600.0;
        default:
            return t * 86400.0;  // any other unit counts as days
    }
}

}  // namespace _KavroModules
