// The small second bus that carries purchase results to interested widgets: callbacks with
// one argument, registered per event name.
//
// A callback is identified by the handle RegisterListener returns; unregister with that
// handle. A raise calls the callbacks registered at the moment it starts, in registration
// order, so a callback may unregister itself (or others) during the call.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace _GAME::Scripts::Extensions {

class EventDispatcher {
public:
    using Listener = std::function<void(const std::any& eventData)>;
    using ListenerHandle = uint64_t;

    static ListenerHandle RegisterListener(std::string_view eventName, Listener listener);
    static ListenerHandle RegisterListener(const void* registerer, std::string_view eventName,
                                           Listener listener);
    // The name's entry goes once its last callback is removed; an absent name is ignored.
    static void UnregisterListener(std::string_view eventName, ListenerHandle listener);
    static void UnregisterListener(const void* unRegisterer, std::string_view eventName,
                                   ListenerHandle listener);
    static void RaiseEvent(std::string_view eventName, const std::any& eventData);
    static void RaiseEvent(const void* raiser, std::string_view eventName,
                           const std::any& eventData);

    static bool HasEvent(std::string_view eventName);
    static void Clear();  // tests

private:
    struct Entry {
        ListenerHandle handle;
        Listener listener;
    };
    static std::map<std::string, std::vector<Entry>, std::less<>>& EventDictionary();
};

}  // namespace _GAME::Scripts::Extensions
