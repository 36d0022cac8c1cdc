// The reminder schedule asset (assets/NotificationData.json): the messages to pick from and
// the reminders in schedule order, each with its delay.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/NotificationInfo.h"

namespace engine {
class JsonAsset;
}

namespace _KavroModules {

class NotificationData {
public:
    std::vector<std::string> listMgs;
    std::vector<NotificationInfo> listInfo;

    // assets/<name>.json; null when the asset is missing (nothing is then scheduled).
    static std::shared_ptr<NotificationData> Load(std::string_view name = "NotificationData");
    void Read(const engine::JsonAsset& json);

    // A uniformly chosen message of listMgs (through the shared generator); empty when none.
    std::string RandomMessage() const;
    std::string GetMessage(size_t id) const;
    // The delay of reminder `id` in seconds; none for a negative or non-finite one.
    std::optional<double> GetTimeSpan(size_t id) const;
};

}  // namespace _KavroModules
