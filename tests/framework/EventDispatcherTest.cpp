// The purchase-result bus: registration per name, removal of the last callback, raising.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/EventDispatcher.h"
#include "framework/EventList.h"

namespace {

using _GAME::Scripts::Extensions::EventDispatcher;

// Exercises the static event bus by registering lambdas under an event name, raising the name and
// checking what the lambdas recorded. The listener table is static, so the fixture empties it
// before and after each test. A registration returns a handle, and removal needs the same name
// together with that handle.
class EventDispatcherTest : public ::testing::Test {
protected:
    EventDispatcherTest() { EventDispatcher::Clear(); }
    ~EventDispatcherTest() override { EventDispatcher::Clear(); }
};

TEST_F(EventDispatcherTest, LastUnregisterRemovesTheName) {
    const auto name = Kavro::EventList::GamePlay::IAP_SUCCESS_PRODUCT;
    std::vector<std::string> got;
    auto a = EventDispatcher::RegisterListener(
        name, [&](const std::any& d) { got.push_back("a:" + std::any_cast<std::string>(d)); });
    auto b = EventDispatcher::RegisterListener(this, name, [&](const std::any& d) {
        got.push_back("b:" + std::any_cast<std::string>(d));
    });
    EventDispatcher::RaiseEvent(name, std::string("gold_1"));
    EXPECT_EQ(got, (std::vector<std::string>{"a:gold_1", "b:gold_1"}));

    EventDispatcher::UnregisterListener(name, a);
    // b is still registered here, so the name must stay; only removing b as well drops it.
    EXPECT_TRUE(EventDispatcher::HasEvent(name));
    EventDispatcher::UnregisterListener(this, name, b);
    EXPECT_FALSE(EventDispatcher::HasEvent(name));
    got.clear();
    EventDispatcher::RaiseEvent(this, name, std::string("gold_2"));
    EXPECT_TRUE(got.empty());
    EventDispatcher::UnregisterListener("absent", a);  // ignored
}

TEST_F(EventDispatcherTest, CallbackMayUnregisterItselfDuringARaise) {
    const auto name = Kavro::EventList::GamePlay::IAP_FAIL_PRODUCT;
    int calls = 0;
    EventDispatcher::ListenerHandle self = 0;
    // The lambda captures self by reference because the handle is assigned only after
    // RegisterListener returns, long after the lambda was built.
    self = EventDispatcher::RegisterListener(name, [&](const std::any&) {
        ++calls;
        EventDispatcher::UnregisterListener(name, self);
    });
    EventDispatcher::RegisterListener(name, [&](const std::any&) { ++calls; });
    EventDispatcher::RaiseEvent(name, {});
    EventDispatcher::RaiseEvent(name, {});
    // The first raise runs both callbacks although the first removes itself midway, and the second
    // raise runs the remaining one: 2 + 1 = 3.
    EXPECT_EQ(calls, 3);
}

}  // namespace
