// Libraries opened on first use: a missing library or call is an empty result and one log line,
// never a crash.
#include "platform/app/SharedLibrary.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using engine::LogType;
using engine::SharedLibrary;
using testing_support::LogCapture;

// Opens the C library and a library that does not exist, then looks up calls in both, checking the
// returned pointer and the number of log lines together. This empty function only supplies a
// non-null pointer, so that a failed look-up can be seen to reset it.
void Placeholder() {}

TEST(SharedLibraryTest, FindsTheCallsOfALibraryThatIsThere) {
    LogCapture log;
    const SharedLibrary libc = SharedLibrary::Open("libc.so.6", "test");
    ASSERT_TRUE(libc);
    size_t (*length)(const char*) = nullptr;
    // Find takes the function type from its second argument, so the declared pointer must match
    // the real signature.
    ASSERT_TRUE(libc.Find("strlen", length));
    EXPECT_EQ(length("domino"), 6u);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST(SharedLibraryTest, AMissingLibraryOrCallIsEmptyAndSaidOnce) {
    LogCapture log;
    const SharedLibrary none =
        SharedLibrary::Open("libno-such-library.so.9", "sound", "; the game stays silent");
    EXPECT_FALSE(none);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    // The system's own reason stands between the brackets and varies, so only the text around it
    // is compared.
    EXPECT_TRUE(log.Mentions("sound: cannot open libno-such-library.so.9 ("));
    EXPECT_TRUE(log.Mentions("); the game stays silent"));
    void (*call)() = &Placeholder;
    EXPECT_FALSE(none.Find("strlen", call));
    EXPECT_EQ(call, nullptr) << "a failed look-up leaves no stale call behind";
    EXPECT_EQ(log.Count(LogType::Error), 1) << "an empty library has nothing more to say";

    const SharedLibrary libc = SharedLibrary::Open("libc.so.6", "HTTP client");
    int (*missing)() = nullptr;
    EXPECT_FALSE(libc.Find("no_such_call_here", missing));
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(log.Contains("HTTP client: libc.so.6 has no no_such_call_here", LogType::Error));
}

}  // namespace
