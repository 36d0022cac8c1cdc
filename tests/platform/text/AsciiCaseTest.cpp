// Case folding stays ASCII: settings words compare without case, other bytes are left alone.
#include "platform/text/AsciiCase.h"

#include <gtest/gtest.h>

namespace {

using engine::AsciiCase;

TEST(AsciiCaseTest, FoldsOnlyAsciiLettersAndComparesWholeWords) {
    EXPECT_EQ(AsciiCase::Lower("iOS Gold-9 [Z]"), "ios gold-9 [z]");
    EXPECT_EQ(AsciiCase::Lower("\xC3\x89t\xC3\xA9"), "\xC3\x89t\xC3\xA9");  // "Été" kept
    const struct {
        const char *a, *b;
        bool equal;
    } cases[] = {{"TRUE", "true", true},   {"ios", "iOS", true},    {"", "", true},
                 {"gold", "golds", false}, {"gold", "gola", false}, {"@", "`", false}};
    for (const auto& c : cases) EXPECT_EQ(AsciiCase::Equal(c.a, c.b), c.equal) << c.a << " " << c.b;
}

}  // namespace
