// The reminder schedule under the module host: once set up, every time the game goes to the
// background or quits it cancels what was scheduled and schedules the whole series again from
// the schedule asset, so that the delays count from the last time the player left. Coming
// back cancels the series (the player is here), and while the game runs in the background
// the reminders that fall due are shown.
#pragma once

#include <memory>

#include "framework/IModule.h"
#include "platform/core/Behaviour.h"

namespace _KavroModules {

class BaseNotification;
class NotificationData;

class NotificationBehaviour : public engine::Behaviour, public Kavro::IModule {
public:
    NotificationBehaviour();
    ~NotificationBehaviour() override;

    Kind ModuleKind() const override { return Kind::NotificationBehaviour; }

    void Init();
    void RegisterNotification();
    bool IsInit() const { return m_IsInit; }

    // Loaded on first use; null when the asset is missing.
    NotificationData* Data();
    BaseNotification& Notification();
    // Tests and tools give their own schedule.
    void SetData(std::shared_ptr<NotificationData> data);

    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    void Update() override;

private:
    bool m_IsInit = false;
    bool m_DataLoaded = false;
    std::shared_ptr<NotificationData> m_Data;
    std::unique_ptr<BaseNotification> m_Notification;
};

}  // namespace _KavroModules
