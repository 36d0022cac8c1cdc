// Event: listeners run in order, and adding or removing listeners while raising is safe.
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EventTest, RunsListenersInOrderAndForgetsRemovedOnes) {
    engine::Event<int, const std::string&> ev;
    std::vector<std::string> seen;
    const auto a = ev.AddListener(
        [&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    ev.AddListener(
        [&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
    ev.Invoke(1, "x");
    EXPECT_TRUE(ev.RemoveListener(a));
    EXPECT_FALSE(ev.RemoveListener(a));
    ev.Invoke(2, "y");
    ev.RemoveAllListeners();
    ev.Invoke(3, "z");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x", "b2y"}));
    EXPECT_EQ(ev.listenerCount(), 0u);
}

TEST(EventTest, ChangesDuringInvokeTakeEffectSafely) {
    engine::Event<> ev;
    std::vector<int> seen;
    engine::ListenerId self = 0, later = 0;
    // The first listener removes itself and the third, and adds a fourth.
    self = ev.AddListener([&] {
        seen.push_back(1);
        ev.RemoveListener(self);
        ev.RemoveListener(later);
        ev.AddListener([&] { seen.push_back(4); });
    });
    ev.AddListener([&] { seen.push_back(2); });
    later = ev.AddListener([&] { seen.push_back(3); });
    ev.Invoke();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    seen.clear();
    ev.Invoke();
    EXPECT_EQ(seen, (std::vector<int>{2, 4}));
    // Clearing from inside a listener stops the rest of this round.
    ev.AddListener([&] { ev.RemoveAllListeners(); });
    ev.AddListener([&] { seen.push_back(9); });
    seen.clear();
    ev.Invoke();
    EXPECT_EQ(seen, (std::vector<int>{2, 4}));
    EXPECT_EQ(ev.listenerCount(), 0u);
}

}  // namespace
