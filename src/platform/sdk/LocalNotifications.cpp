// The reminder schedule, its file and its showing.
#include "platform/sdk/LocalNotifications.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/app/FileReplace.h"
#include "platform/app/Log.h"
#include "platform/sdk/DesktopNotifier.h"

namespace engine::sdk {

namespace {
// Keeps reminders in memory, writes the pending ones to a JSON file and moves them to the shown
// list when they fall due. Send and CancelAll change only the list in memory and mark it dirty;
// the file follows when Commit is called, so callers finish a series of changes with one Commit.
// ShowDue works only in the background and commits by itself when it has shown something. All of
// it shares one static State, which Reset replaces without touching the file.
struct State {
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> shown;
    int permissionRequests = 0;
    int64_t nextId = 1;
    bool background = false;
    bool useDesktop = false;
    bool dirty = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto& list = S().channels;
    // Registering an id again replaces the old channel and moves it to the end of the list, so ids
    // stay unique.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const NotificationChannel& c) { return c.id == channel.id; }),
               list.end());
    list.push_back(channel);
}

void LocalNotifications::RequestPermission() {
    ++S().permissionRequests;
}

int LocalNotifications::permissionRequests() {
    return S().permissionRequests;
}

const std::vector<NotificationChannel>& LocalNotifications::channels() {
    return S().channels;
}

int64_t LocalNotifications::Send(LocalNotification n) {
    // Overwrites any id the caller filled in. Ids start at 1 and are not reused after a cancel,
    // only after Reset.
    n.id = S().nextId++;
    S().scheduled.push_back(std::move(n));
    S().dirty = true;
    return S().scheduled.back().id;
}

void LocalNotifications::CancelAll() {
    if (S().scheduled.empty()) return;
    S().scheduled.clear();
    S().dirty = true;
}

const std::vector<LocalNotification>& LocalNotifications::scheduled() {
    return S().scheduled;
}

const std::vector<LocalNotification>& LocalNotifications::shown() {
    return S().shown;
}

void LocalNotifications::SetInBackground(bool background) {
    S().background = background;
}

bool LocalNotifications::inBackground() {
    return S().background;
}

int LocalNotifications::ShowDue(DateTime nowUtc) {
    // In the foreground due reminders are neither shown nor dropped; they wait for the first call
    // made in the background.
    if (!S().background) return 0;
    auto& list = S().scheduled;
    int count = 0;
    for (auto it = list.begin(); it != list.end();) {
        // A reminder whose time equals `nowUtc` is already due.
        if (it->fireTimeUtc > nowUtc) {
            ++it;
            continue;
        }
        // With useDesktop off the notifier is not called at all. If it returns false the reminder
        // still counts as shown and is logged as due.
        const bool onDesktop = S().useDesktop && DesktopNotifier::Show(it->title, it->text);
        Log::Info(std::string(onDesktop ? "Notification shown: " : "Notification due: ") +
                  it->title + ": " + it->text);
        // Must come after the log line, which still reads the title and text this moves away.
        S().shown.push_back(std::move(*it));
        // erase returns the element after the removed one, so the loop must not advance here as
        // well.
        it = list.erase(it);
        ++count;
    }
    if (count) {
        // Commit returns early unless this is set.
        S().dirty = true;
        Commit();
    }
    return count;
}

void LocalNotifications::set_useDesktop(bool on) {
    S().useDesktop = on;
}

std::string LocalNotifications::FilePath() {
    return (std::filesystem::path(Application::persistentDataPath()) / "notifications.json")
        .string();
}

void LocalNotifications::Commit() {
    if (!S().dirty) return;
    S().dirty = false;
    // The ordered type keeps members in the order they are inserted, so the file's layout is
    // stable.
    nlohmann::ordered_json doc;
    doc["version"] = 1;
    doc["scheduled"] = nlohmann::ordered_json::array();
    for (const LocalNotification& n : S().scheduled)
        doc["scheduled"].push_back({{"id", n.id},
                                    {"channel", n.channel},
                                    {"title", n.title},
                                    {"text", n.text},
                                    {"fireTimeUtc", n.fireTimeUtc.ToIsoString()}});
    std::string error;
    if (!FileReplace::Write(FilePath(), doc.dump(2) + "\n", error))
        Log::Warning("Notifications: " + error);
}

void LocalNotifications::Reset() {
    S() = State{};
}

}  // namespace engine::sdk
