// The player's region: the built-in table (first region wins, any letter case) and the IP
// look-up against a real server on 127.0.0.1, with answers that lack members or are garbage.
#include "services/UserLocationIP.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/web/WebRequest.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

namespace {

using Kavro::UserLocationIP;

class UserLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs on the server's threads, so it reads the answer under the same lock that Serve
        // takes to change it.
        server.server.Get("/json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.status = status;
            res.set_content(body, "application/json");
        });
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override { engine::WebRequest::CancelAll(); }
    void Serve(std::string text, int code = 200) {
        std::lock_guard lock(mutex);
        body = std::move(text);
        status = code;
    }
    // Polls until the callback has run and returns its value, or an empty optional after 15
    // seconds. Callers compare with true or false, and an empty one fails both.
    std::optional<bool> Look(UserLocationIP& location) {
        std::optional<bool> answer;
        location.RequestInfo([&](bool ok) { answer = ok; });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!answer && std::chrono::steady_clock::now() < end) {
            engine::WebRequest::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answer;
    }
    // Builds a complete answer in which the country code alone varies. The raw string ends at the
    // closing parenthesis and quote, so the quote just before them belongs to the JSON.
    static std::string Answer(const std::string& code) {
        return R"({"ipAddress": "203.0.113.7", "countryCode": ")" + code +
               R"(", "countryName": "Somewhere", "region": "R"})";
    }

    testing_support::LocalHttpServer server;
    std::mutex mutex;
    std::string body;
    int status = 200;
};

TEST_F(UserLocationTest, TheRegionTable) {
    // No address is needed here, because the table can be read without a look-up.
    UserLocationIP probe("", "Gdpr");
    const auto& table = probe.regionDB();
    // Fatal because the loop below indexes order by the table's size; a ninth region would read
    // past that array.
    ASSERT_EQ(table.size(), 8u);
    const char* order[] = {"gdpr", "europe",        "oceania",       "africa",
                           "asia", "north america", "south america", "middle east"};
    // The order matters as the first region that lists a code wins. The name given as "Gdpr"
    // appears in the table in lower case.
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].first, order[i]);
    EXPECT_EQ(table[0].second.size(), 29u);
    EXPECT_EQ(table[1].second.size(), 43u);

    struct Case {
        const char* code;
        const char* region;
        bool gdpr;
    };
    // Some codes are in lower case and must still find their region. "ZZ" is in no region, which
    // gives an empty name and not an error.
    const Case cases[] = {
        {"CH", "gdpr", true},           {"de", "gdpr", true},
        {"NO", "europe", false},        {"na", "oceania", false},
        {"NG", "africa", false},        {"JP", "asia", false},
        {"gd", "north america", false}, {"BR", "south america", false},
        {"AE", "middle east", false},   {"ZZ", "", false},
    };
    for (const Case& c : cases) {
        // A new object for each code, so the region cannot be left over from the case before.
        UserLocationIP location(server.Url("/json"), "Gdpr");
        Serve(Answer(c.code));
        ASSERT_EQ(Look(location), true) << c.code;
        EXPECT_EQ(location.GetRegion(), c.region) << c.code;
        EXPECT_EQ(location.IsRegionGDPR(), c.gdpr) << c.code;
        // The code is returned as the server sent it: "de" finds its region but stays "de".
        EXPECT_EQ(location.GetCountryCode(), c.code);
    }
    UserLocationIP none("", "Gdpr");
    EXPECT_EQ(none.GetRegion(), "") << "no country known yet";
    EXPECT_FALSE(none.IsRegionGDPR());
}

TEST_F(UserLocationTest, BadAnswersKeepWhatWasKnown) {
    UserLocationIP location(server.Url("/json"), "Gdpr");
    Serve(Answer("FR"));
    // Gives the object a known country first, so that each bad answer below has something it could
    // wrongly overwrite.
    ASSERT_EQ(Look(location), true);
    EXPECT_EQ(location.GetAddressInfo(), "203.0.113.7");
    EXPECT_EQ(location.GetCountryName(), "Somewhere");

    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    // The 500 case carries a complete answer for JP, so if the status were ignored the country
    // would change from FR.
    const Case cases[] = {
        {"not JSON", "<html>", 200},
        {"an array", "[1,2]", 200},
        {"no countryCode", R"({"ipAddress": "1.2.3.4", "countryName": "X"})", 200},
        {"a number for countryCode", R"({"countryCode": 44})", 200},
        {"500", Answer("JP"), 500},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier one cannot satisfy the check.
        testing_support::LogCapture log;
        Serve(c.body, c.status);
        EXPECT_EQ(Look(location), false) << c.what;
        // Either wording will do: one is for an answer that arrived but cannot be used, the other
        // for a failed request.
        EXPECT_TRUE(log.Mentions("Location: the answer") || log.Mentions("Error get location info"))
            << c.what;
        EXPECT_EQ(location.GetCountryCode(), "FR") << c.what;
        EXPECT_TRUE(location.IsHasInfo());
    }

    // Members other than the country may be missing: they stay empty, with one warning.
    testing_support::LogCapture log;
    Serve(R"({"countryCode": "IT"})");
    EXPECT_EQ(Look(location), true);
    EXPECT_EQ(location.GetRegion(), "gdpr");
    // The address known from the first answer is gone: an accepted answer replaces all the fields,
    // while a rejected one leaves them all alone.
    EXPECT_EQ(location.GetAddressInfo(), "");
    EXPECT_TRUE(log.Mentions("lacks ipAddress, countryName, region"));

    UserLocationIP unset("", "Gdpr");
    // The callback still runs, with false, so a caller waiting for an answer is not left hanging.
    EXPECT_EQ(Look(unset), false) << "no address set: no look-up";
    EXPECT_FALSE(unset.IsHasInfo());
}

}  // namespace
