// Registration and raising on the purchase-result bus.
#include "framework/EventDispatcher.h"

#include <algorithm>

namespace _GAME::Scripts::Extensions {

namespace {
// Keeps callbacks in one map from event name to a list of handle and callback pairs, and calls a
// name's list when that event is raised. The overloads with a leading pointer ignore it and
// forward to the plain ones. The map and this counter are shared by the whole program without a
// lock, so calls belong on one thread.
EventDispatcher::ListenerHandle s_NextHandle = 0;
}

std::map<std::string, std::vector<EventDispatcher::Entry>, std::less<>>&
EventDispatcher::EventDictionary() {
    // Built on first use, so a static initialiser in another file can already register.
    // std::less<> lets find take a string_view without building a std::string.
    static std::map<std::string, std::vector<Entry>, std::less<>> dictionary;
    return dictionary;
}

EventDispatcher::ListenerHandle EventDispatcher::RegisterListener(std::string_view eventName,
                                                                  Listener listener) {
    // Handles start at 1, so 0 can stand for nothing registered.
    if (!listener) return 0;
    auto& dict = EventDictionary();
    auto it = dict.find(eventName);
    if (it == dict.end()) it = dict.emplace(std::string(eventName), std::vector<Entry>()).first;
    const ListenerHandle handle = ++s_NextHandle;
    it->second.push_back({handle, std::move(listener)});
    return handle;
}

EventDispatcher::ListenerHandle EventDispatcher::RegisterListener(const void* /*registerer*/,
                                                                  std::string_view eventName,
                                                                  Listener listener) {
    return RegisterListener(eventName, std::move(listener));
}

void EventDispatcher::UnregisterListener(std::string_view eventName, ListenerHandle listener) {
    auto& dict = EventDictionary();
    const auto it = dict.find(eventName);
    if (it == dict.end()) return;
    std::erase_if(it->second, [listener](const Entry& e) { return e.handle == listener; });
    if (it->second.empty()) dict.erase(it);
}

void EventDispatcher::UnregisterListener(const void* /*unRegisterer*/, std::string_view eventName,
                                         ListenerHandle listener) {
    UnregisterListener(eventName, listener);
}

void EventDispatcher::RaiseEvent(std::string_view eventName, const std::any& eventData) {
    auto& dict = EventDictionary();
    const auto it = dict.find(eventName);
    if (it == dict.end()) return;
    // A copy, because a callback may grow, shrink or erase the stored list. If A unregisters B
    // here, B still runs this once.
    const std::vector<Entry> snapshot = it->second;
    for (const Entry& e : snapshot) e.listener(eventData);
}

void EventDispatcher::RaiseEvent(const void* /*raiser*/, std::string_view eventName,
                                 const std::any& eventData) {
    RaiseEvent(eventName, eventData);
}

bool EventDispatcher::HasEvent(std::string_view eventName) {
    return EventDictionary().count(eventName) != 0;
}

void EventDispatcher::Clear() {
    // The handle counter keeps its value, so an old handle can't match a later callback.
    EventDictionary().clear();
}

}  // namespace _GAME::Scripts::Extensions
