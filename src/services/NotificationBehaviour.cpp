// Setting up, rebuilding and showing the reminder schedule.
#include "services/NotificationBehaviour.h"

#include "platform/app/Log.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/time/Clock.h"
#include "services/DesktopNotification.h"
#include "services/NotificationData.h"

namespace _KavroModules {

// Turns the reminder asset into scheduled notifications when the game is paused or quits. Data and
// the notifier are created on first use, and Init must run before anything is scheduled. Resuming
// cancels the series, and Update shows due reminders only while in the background.
NotificationBehaviour::NotificationBehaviour() = default;
// Defined here because the header only forward-declares BaseNotification, and unique_ptr needs the
// full type to delete it.
NotificationBehaviour::~NotificationBehaviour() = default;

NotificationData* NotificationBehaviour::Data() {
    if (!m_DataLoaded) {
        // Set before loading, so a missing asset gives null from then on and isn't looked up every
        // time.
        m_DataLoaded = true;
        m_Data = NotificationData::Load();
    }
    return m_Data.get();
}

void NotificationBehaviour::SetData(std::shared_ptr<NotificationData> data) {
    m_Data = std::move(data);
    m_DataLoaded = true;
}

BaseNotification& NotificationBehaviour::Notification() {
    if (!m_Notification) m_Notification = std::make_unique<DesktopNotification>();
    return *m_Notification;
}

void NotificationBehaviour::Init() {
    Notification().Init();
    m_IsInit = true;
}

void NotificationBehaviour::RegisterNotification() {
    NotificationData* data = Data();
    if (!data || !m_IsInit) return;
    BaseNotification& n = Notification();
    // Cancelling first keeps repeated pauses from piling up copies, and makes the delays count
    // from this departure.
    n.CancelAllNotification();
    const std::string title = BaseNotification::GameName();
    if (n.m_CheatCodeShowNotificationTime != 0)
        n.ScheduleNotification(title, data->RandomMessage(), n.m_CheatCodeShowNotificationTime);
    for (size_t id = 0; id < data->listInfo.size(); ++id) {
        const std::optional<double> span = data->GetTimeSpan(id);
        if (!span) {
            engine::Log::Warning("Notification " + std::to_string(id) +
                                 ": the delay is negative or not a number; not scheduled");
            // One bad delay skips only its own reminder; the later ones are still scheduled.
            continue;
        }
        n.ScheduleNotification(title, data->GetMessage(id), *span);
    }
    engine::sdk::LocalNotifications::Commit();
}

void NotificationBehaviour::OnApplicationPause(bool pause) {
    engine::sdk::LocalNotifications::SetInBackground(pause);
    if (pause) {
        RegisterNotification();
    } else if (m_IsInit) {
        // Back in the game: a reminder to come back would only disturb the player now.
        Notification().CancelAllNotification();
        // The cancellation is committed as well, just as a new schedule is.
        engine::sdk::LocalNotifications::Commit();
    }
}

void NotificationBehaviour::OnApplicationQuit() {
    RegisterNotification();
}

void NotificationBehaviour::Update() {
    if (engine::sdk::LocalNotifications::inBackground())
        engine::sdk::LocalNotifications::ShowDue(engine::Clock::UtcNow());
}

}  // namespace _KavroModules
