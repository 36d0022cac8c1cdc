// The driver's commands, run in-process against a small scene that logs what the game sees.
#include "app/Driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/BusySignals.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/LogCapture.h"
#include "support/TestScene.h"

namespace {

using nlohmann::json;

// Logs the input edges the game reads, with the frame that read them, and the pause and quit
// steps; busy while `busyFrames` is above zero; asks to quit on Q.
class Probe : public engine::Behaviour {
public:
    std::vector<std::string> log;
    // Counted down once per Update, so a value of 10 keeps the probe busy through ten frames.
    int busyFrames = 0;
    // The name given here is the one the settle command reports when it gives up.
    engine::BusySignals::Scoped busy{"probe", [this] { return busyFrames > 0; }};

    // Each entry ends with the frame number, which lets the tests check in which frame an edge was
    // seen as well as that it was seen. Positions are the game's own, measured from the bottom of
    // the screen, and are cut to whole numbers.
    void Update() override {
        using engine::Input;
        const std::string at = " @" + std::to_string(engine::Time::frameCount());
        const auto p = Input::mousePosition();
        const std::string where = " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
        if (Input::GetMouseButtonDown(0)) log.push_back("down" + where + at);
        if (Input::GetMouseButtonUp(0)) log.push_back("up" + where + at);
        if (Input::GetKeyDown(engine::KeyCode::LeftArrow)) log.push_back("Left down" + at);
        if (Input::GetKeyUp(engine::KeyCode::LeftArrow)) log.push_back("Left up" + at);
        if (Input::GetKeyDown(engine::KeyCode::Q)) engine::Application::Quit();
        if (busyFrames > 0) --busyFrames;
    }
    void OnApplicationPause(bool pause) override { log.push_back(pause ? "pause" : "resume"); }
    void OnApplicationQuit() override { log.push_back("quit"); }
};

class DriverTest : public testing_support::SceneTest {
protected:
    // The quit request is process-wide, so one left by an earlier test would end this session
    // before its first command.
    DriverTest() {
        engine::Application::ClearQuit();
        probe = scene.CreateGameObject("Probe")->AddComponent<Probe>();
    }
    ~DriverTest() override {
        engine::Application::ClearQuit();
        // Tweens live in a process-wide manager; the endless one in the settle test would
        // otherwise run on into later tests.
        engine::TweenManager::Clear();
    }

    // Needs a line that gets an answer: a blank line gives an empty string, which does not parse.
    json Send(const std::string& line) {
        const std::string answer = driver.Handle(line);
        return json::parse(answer);
    }

    Probe* probe = nullptr;
    app::Driver driver{scene};
};

TEST_F(DriverTest, OnlyCommandsMoveTimeAndTapsAreClicksAtTopLeftPoints) {
    EXPECT_EQ(Send(R"({"cmd":"frames","n":3})"), json::parse(R"({"ok":true,"frame":3})"));
    // Half a second is 30 frames at 60 a second, so the count goes from 3 to 33.
    EXPECT_EQ(Send(R"({"cmd":"wait","seconds":0.5})")["frame"], 33);
    const json tap = Send(R"({"cmd":"tap","x":540,"y":100,"id":"t1"})");
    EXPECT_EQ(tap, json::parse(R"({"ok":true,"frame":35,"id":"t1"})"));
    // A key takes two frames like a tap, one for the press and one for the release: 35 becomes 37.
    EXPECT_EQ(Send(R"({"cmd":"key","key":"Left"})")["frame"], 37);
    EXPECT_EQ(Send(R"({"cmd":"pause","value":true})")["frame"], 37);
    Send(R"({"cmd":"pause","value":false})");
    EXPECT_EQ(Send(R"({"cmd":"clock","advance":10})")["frame"], 37);
    // y = 100 from the top is 1820 from the bottom; press and release land in consecutive frames.
    EXPECT_EQ(probe->log,
              (std::vector<std::string>{"down 540,1820 @34", "up 540,1820 @35", "Left down @36",
                                        "Left up @37", "pause", "resume"}));
}

TEST_F(DriverTest, BadCommandsAnswerAnErrorAndTheSessionGoesOn) {
    testing_support::LogCapture quiet;
    struct Case {
        const char* line;
        const char* error;  // a part of the answer's error
    };
    // Each row pairs a line with a part of its error. The rows cover broken JSON, missing fields,
    // wrong types, values out of range and commands that this session cannot carry out.
    const Case cases[] = {
        {"{\"cmd\":\"frames\"", "malformed JSON"},
        {"[1,2]", "a command is a JSON object"},
        {R"({"n":1})", "missing \"cmd\""},
        {R"({"cmd":7})", "\"cmd\" must be a string"},
        {R"({"cmd":"fly"})", "unknown command \"fly\""},
        {R"({"cmd":"frames"})", "missing \"n\""},
        {R"({"cmd":"frames","n":-1})", "\"n\" must be a whole number"},
        {R"({"cmd":"frames","n":1.5})", "\"n\" must be a whole number"},
        {R"({"cmd":"frames","n":100000000})", "\"n\" must be a whole number from 0 to 1000000"},
        {R"({"cmd":"wait","seconds":-1})", "\"seconds\" must be from 0"},
        {R"({"cmd":"wait","seconds":"1"})", "\"seconds\" must be a number"},
        {R"({"cmd":"tap","x":540})", "missing \"y\""},
        {R"({"cmd":"tap","x":1081,"y":5})", "off the 1080x1920 screen"},
        {R"({"cmd":"tap","x":5,"y":-0.5})", "off the 1080x1920 screen"},
        {R"({"cmd":"key","key":"Hyper"})", "unknown key \"Hyper\""},
        {R"({"cmd":"clock"})", "either \"set\" or \"advance\""},
        {R"({"cmd":"clock","set":"2026-01-05T23:59:30","advance":1})",
         "either \"set\" or \"advance\""},
        {R"({"cmd":"clock","set":"tomorrow"})", "must be a local time"},
        {R"({"cmd":"pause","value":1})", "\"value\" must be true or false"},
        {R"({"cmd":"screenshot","path":"/tmp/x.png"})", "cannot take screenshots"},
        {R"({"cmd":"clock","advance":60})", "moves a fixed clock"},
        // Ids come back exactly, so only those that every reader holds exactly are taken.
        {R"({"cmd":"frames","n":1,"id":1e30})", "\"id\" must be a string or a whole number"},
        {R"({"cmd":"frames","n":1,"id":9007199254740992})", "\"id\" must be a string"},
        {R"({"cmd":"frames","n":1,"id":-9223372036854775808})", "\"id\" must be a string"},
        {R"({"cmd":"frames","n":1,"id":2.5})", "\"id\" must be a string"},
        {R"({"cmd":"frames","n":1,"id":[1]})", "\"id\" must be a string"},
    };
    for (const Case& c : cases) {
        const json answer = Send(c.line);
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_NE(answer.value("error", "").find(c.error), std::string::npos)
            << c.line << " -> " << answer.dump();
        // Rows share one driver, so a single command that moved time would show up here and in the
        // rows after it.
        EXPECT_EQ(answer["frame"], 0) << "a failed command moves no time: " << c.line;
    }
    EXPECT_EQ(Send(R"({"cmd":"frames","n":1,"id":42})"),
              json::parse(R"({"ok":true,"frame":1,"id":42})"));
    EXPECT_EQ(Send(R"({"cmd":"fly","id":43})")["id"], 43) << "errors carry the id back too";
    // Calls the driver directly, since Send would try to parse the empty answer.
    EXPECT_EQ(driver.Handle("   "), "") << "a blank line gets no answer";
}

TEST_F(DriverTest, IdsComeBackAsSentAndDeepNestingIsRefused) {
    testing_support::LogCapture quiet;
    // 9007199254740991 is 2^53 - 1, the largest number taken as an id; the table above has one
    // more than that refused.
    for (const char* id : {R"("t\u00e9")", "9007199254740991", "-9007199254740991", "0"}) {
        const std::string answer =
            driver.Handle(std::string(R"({"cmd":"frames","n":0,"id":)") + id + "}");
        // Both sides are parsed before they are compared, so an escaped and a plain spelling of
        // the same character count as equal.
        EXPECT_EQ(json::parse(answer)["id"], json::parse(id)) << answer;
    }
    EXPECT_EQ(json::parse(driver.Handle(R"({"cmd":"frames","n":0,"id":"t\u00e9"})"))["id"],
              "t\xc3\xa9");
    // Once deep enough to overflow the stack when copied or written back.
    const std::string deep(100'000, '[');
    // The first line closes its brackets and the second does not. Both get the nesting error, so
    // the depth limit is reached before the missing brackets are noticed.
    for (const std::string& line :
         {R"({"cmd":"frames","n":1,"id":)" + deep + std::string(100'000, ']') + "}",
          R"({"cmd":"frames","n":1,"x":)" + deep + "}"}) {
        const json answer = json::parse(driver.Handle(line));
        EXPECT_EQ(answer["ok"], false);
        EXPECT_EQ(answer["error"], "the command nests deeper than 16 levels");
        // Unlike other errors, this one carries no id back, even though the first line has one.
        EXPECT_FALSE(answer.contains("id"));
    }
    // Four arrays inside the command object make five levels, well under the limit of 16.
    EXPECT_EQ(Send(R"({"cmd":"frames","n":1,"x":[[[[1]]]]})")["ok"], true);
    EXPECT_EQ(Send(R"({"cmd":"frames","n":1})")["frame"], 2) << "the session goes on";
}

TEST_F(DriverTest, SettleWaitsForEveryBusySignalAndGivesUpAfterThirtySeconds) {
    // Before its first frame the game has not started: that is busy too.
    EXPECT_EQ(Send(R"({"cmd":"settle"})"), json::parse(R"({"ok":true,"frames":1,"frame":1})"));
    EXPECT_EQ(Send(R"({"cmd":"settle"})"), json::parse(R"({"ok":true,"frames":0,"frame":1})"));
    probe->busyFrames = 10;
    EXPECT_EQ(Send(R"({"cmd":"settle"})"), json::parse(R"({"ok":true,"frames":10,"frame":11})"));

    // A tween with an end is waited for; one that loops forever is not.
    float value = 0;
    // Two loops of 0.5 s are 60 frames at 60 a second. The setter writes to a local variable, so
    // this tween has to end before the test returns.
    engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
        ->SetLoops(2);
    engine::Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f)
        ->SetLoops(engine::Tween::INFINITE_LOOPS);
    EXPECT_EQ(Send(R"({"cmd":"settle"})")["frames"], 60);
    EXPECT_EQ(value, 1.0f);

    // Far more frames than settle will run, so the probe is still busy when the limit is reached.
    probe->busyFrames = 1 << 30;
    const json stuck = Send(R"({"cmd":"settle"})");
    EXPECT_EQ(stuck["ok"], false);
    EXPECT_EQ(stuck["error"], "still busy after 30 s of game time: probe");
    // Settling brought the count to 11 and the tween added 60, which gives 71; the failed settle
    // then used its whole allowance, so a failure here does move time.
    EXPECT_EQ(stuck["frame"], 71 + app::Driver::kSettleFrames);
}

TEST_F(DriverTest, ClockIsSetAsLocalTimeAndFollowsTheFrames) {
    const json set = Send(R"({"cmd":"clock","set":"2026-01-05T23:59:30+01:00"})");
    EXPECT_EQ(set["now"], "2026-01-05T23:59:30.0000000+01:00");
    const engine::DateTime start = engine::DateTime::FromCivil(2026, 1, 5, 22, 59, 30);
    // 23:59:30 at +01:00 is 22:59:30 UTC: the answer shows local time while the clock itself holds
    // UTC.
    EXPECT_EQ(engine::Clock::UtcNow(), start);
    Send(R"({"cmd":"frames","n":60})");
    // Sixty frame steps add up to a second only approximately, hence the tolerance. The advance
    // below is applied in one step and is compared exactly.
    EXPECT_NEAR(engine::Clock::UtcNow().SecondsSince(start), 1.0, 1e-4);
    const engine::DateTime before = engine::Clock::UtcNow();
    Send(R"({"cmd":"clock","advance":29})");
    EXPECT_EQ(engine::Clock::UtcNow().SecondsSince(before), 29.0);
}

TEST_F(DriverTest, TheClockStaysWithinTheYearsItCanHold) {
    testing_support::LogCapture quiet;
    Send(R"({"cmd":"clock","set":"2026-01-05T10:00:00Z"})");
    const engine::DateTime start = engine::Clock::UtcNow();
    // 1e12 seconds is more than 31,000 years, too far in either direction. The two set commands
    // look valid as local times but leave the range in UTC: the first is 23:00 on the day before
    // year 1, the second 00:30 on the first day of year 10000.
    for (const char* line :
         {R"({"cmd":"clock","advance":1e12})", R"({"cmd":"clock","advance":-1e12})",
          R"({"cmd":"clock","advance":1e300})",
          R"({"cmd":"clock","set":"0001-01-01T00:00:00+01:00"})",
          R"({"cmd":"clock","set":"9999-12-31T23:30:00-01:00"})"}) {
        const json answer = Send(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_EQ(engine::Clock::UtcNow(), start) << line << " moved the clock";
    }
    // Up to the edge is fine, and frames then stop at the last moment rather than wrap.
    EXPECT_EQ(Send(R"({"cmd":"clock","set":"9999-12-31T23:59:59Z"})")["ok"], true);
    // 120 frames are two seconds, one more than the clock has left.
    Send(R"({"cmd":"frames","n":120})");
    EXPECT_EQ(engine::Clock::Now().Year(), 9999);
    // 3e11 seconds is about 9,506 years, which leads back to the year 493, written with four
    // digits.
    EXPECT_EQ(Send(R"({"cmd":"clock","advance":-3e11})")["now"].get<std::string>().substr(0, 4),
              "0493");
}

TEST_F(DriverTest, QuitRunsTheQuitStepOnceAndEndsTheSession) {
    const json answer = Send(R"({"cmd":"quit"})");
    EXPECT_EQ(answer, json::parse(R"({"ok":true,"frame":0,"quit":true})"));
    EXPECT_TRUE(driver.finished());
    // Later commands still get an answer, but they are refused and run no frames.
    EXPECT_EQ(Send(R"({"cmd":"frames","n":1})")["error"], "the game has quit");
    EXPECT_EQ(probe->log, std::vector<std::string>{"quit"});
}

TEST_F(DriverTest, TheGameAskingToQuitStopsTimeAndRunsTheQuitStep) {
    // A key press normally takes two frames. Here the probe asks to quit in the first, so the
    // release frame does not run and the count stays at 1.
    Send(R"({"cmd":"key","key":"Q"})");  // the game quits in the press frame
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(probe->log, std::vector<std::string>{"quit"});
    EXPECT_EQ(engine::Time::frameCount(), 1) << "no frame runs after the game asked to quit";
}

TEST_F(DriverTest, RunAnswersEveryLineAndTheEndOfInputQuits) {
    // Four lines with one of them blank, and one ending in a carriage return as well, which must
    // not spoil the parse.
    std::istringstream in(
        "{\"cmd\":\"frames\",\"n\":2}\n\n{\"cmd\":\"nope\"}\r\n{\"cmd\":\"tap\",\"x\":1,\"y\":1}"
        "\n");
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(driver.Run(in, out), 0);
    // The same stream was just written to, and C requires repositioning before it is read.
    std::rewind(out);
    std::vector<json> answers;
    char buf[512];
    while (std::fgets(buf, sizeof buf, out)) answers.push_back(json::parse(buf));
    std::fclose(out);
    // The blank line adds no answer. The failed command adds one but no frames, so the tap's two
    // frames lead from 2 to 4.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["frame"], 2);
    EXPECT_EQ(answers[1]["ok"], false);
    EXPECT_EQ(answers[2]["frame"], 4);
    EXPECT_TRUE(driver.finished());
    // No quit command was sent: the end of the input ran the quit step.
    EXPECT_EQ(probe->log.back(), "quit");
}

}  // namespace
