// The event record: what each field holds after the constructors box the arguments.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/EventParam.h"

namespace {

using Kavro::EventParam;

// Builds event records from mixed arguments and reads each field back through As, which gives a
// pointer when the stored type matches exactly and null otherwise. The first argument becomes the
// sender and the others fill p0 onward in order.
TEST(EventParamTest, ArgumentsAreBoxedAsHandlersReadThem) {
    int owner = 0;
    const EventParam p(&owner, 25, int64_t{7}, "gold_pack", nullptr, std::string("x"));
    ASSERT_NE(EventParam::As<int*>(p.sender), nullptr);
    EXPECT_EQ(*EventParam::As<int*>(p.sender), &owner);
    ASSERT_NE(EventParam::As<int32_t>(p.p0), nullptr);
    EXPECT_EQ(*EventParam::As<int32_t>(p.p0), 25);
    EXPECT_EQ(EventParam::As<int64_t>(p.p0), nullptr) << "a 32-bit amount is not a 64-bit count";
    EXPECT_EQ(*EventParam::As<int64_t>(p.p1), 7);
    ASSERT_NE(EventParam::As<std::string>(p.p2), nullptr) << "a literal travels as a string";
    EXPECT_EQ(*EventParam::As<std::string>(p.p2), "gold_pack");
    EXPECT_FALSE(p.p3.has_value()) << "nullptr leaves the field null";
    EXPECT_EQ(*EventParam::As<std::string>(p.p4), "x");

    const EventParam senderOnly(nullptr);
    // A null sender and a p0 that was not passed both read as empty, so a handler cannot tell them
    // apart.
    EXPECT_FALSE(senderOnly.sender.has_value());
    EXPECT_FALSE(senderOnly.p0.has_value());
    const EventParam copy = p;
    EXPECT_EQ(*EventParam::As<std::string>(copy.p2), "gold_pack");
}

}  // namespace
