// The mark of the modules that the module host publishes: the developer menu, the
// spreadsheet downloader and the notification behaviour each implement it and say which
// one they are.
#pragma once

namespace Kavro {

class IModule {
public:
    enum class Kind { CheatCode, GoogleSheetToCSV, NotificationBehaviour };
    virtual ~IModule() = default;
    virtual Kind ModuleKind() const = 0;
};

}  // namespace Kavro
