/*
 * Checks scripted runs of an application: text is parsed into steps, and a runner plays them on a
 * headless runtime as touches, keys, waits and screenshots. Parsing comes first and covers the
 * whole text, so a faulty line stops a run before its first frame. The runner turns durations into
 * whole frames and counts the frames it has run, which lets the tests compare exact numbers.
 * Commands added by an application go through the same two stages, a check when read and an action
 * when run, and stay registered until they are removed.
 */
#include "engine/scenario/Scenario.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "HeadlessRuntime.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Quad.hpp"
#include "engine/platform/Runtime.hpp"

using namespace engine;
using namespace enginetest;

namespace {

// A faulty text, the line the error must name, counted from 1, and a part of the message that must
// appear.
struct BadScenario {
    const char* text;
    int line;
    const char* says;
};

class ScenarioParseErrorTest : public ::testing::TestWithParam<BadScenario> {};

TEST_P(ScenarioParseErrorTest, NamesTheLineAndWhatIsWrong) {
    const BadScenario& c = GetParam();
    try {
        Scenario::parse(std::string(c.text));
        // Reached only when parse did not throw. FAIL returns from the test without throwing, so
        // the handler below cannot hide it.
        FAIL() << "accepted: " << c.text;
    } catch (const ScenarioError& e) {
        EXPECT_EQ(e.line(), c.line);
        const std::string what = e.what();
        EXPECT_NE(what.find("scenario line " + std::to_string(c.line) + ": "), std::string::npos) << what;
        EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ScenarioParseErrorTest,
                         ::testing::Values(BadScenario{"jump 1 2", 1, "unknown command \"jump\""},
                                           BadScenario{"# intro\n\nwait 1\nTap 1 2", 4, "unknown command \"Tap\""},
                                           BadScenario{"tap 10", 1, "tap takes 2 arguments, got 1"},
                                           BadScenario{"wait 1\ntap 10 20 30", 2, "expected \"tap X Y\""},
                                           BadScenario{"wait", 1, "wait takes 1 argument, got 0"},
                                           BadScenario{"wait soon", 1, "\"soon\" is not a number"},
                                           BadScenario{"wait 1s", 1, "\"1s\" is not a number"},
                                           BadScenario{"wait -1", 1, "between 0 and 3600"},
                                           BadScenario{"wait 1e9", 1, "between 0 and 3600"},
                                           BadScenario{"down nan 3", 1, "is not a number"},
                                           BadScenario{"move -4 3", 1, "0 or more"},
                                           BadScenario{"drag 1 2 3 4", 1, "drag takes 5 arguments, got 4"},
                                           BadScenario{"drag 1 2 3 4 -0.5", 1, "between 0 and 3600"},
                                           BadScenario{"key", 1, "key needs a key name"},
                                           BadScenario{"key NoSuchKey", 1, "unknown key name \"NoSuchKey\""},
                                           BadScenario{"shot", 1, "shot takes 1 argument"},
                                           BadScenario{"shot home.jpg", 1, "not a plain file name ending in .png"},
                                           BadScenario{"shot ../home.png", 1, "not a plain file name"},
                                           BadScenario{"shot .png", 1, "not a plain file name"}));

TEST(ScenarioParseTest, ReadsEveryCommandSkippingCommentsAndBlankLines) {
    const Scenario s =
        Scenario::parse(std::string("# a run\n"
                                    "\n"
                                    "wait 0.5\n"
                                    "  down 1 2   # finger on\n"
                                    "move 3.5 4\n"
                                    "up 5 6\n"
                                    "tap 7 8\n"
                                    "drag 10 20 30 40 0.25\n"
                                    "key back\n"
                                    "key F\n"
                                    "key left shift\n"
                                    "shot Home.PNG\n"));
    // Twelve lines less one comment and one blank make ten steps.
    ASSERT_EQ(s.steps().size(), 10u);
    using K = ScenarioStep::Kind;
    const std::vector<K> kinds{K::Wait, K::Down, K::Move, K::Up, K::Tap, K::Drag, K::Key, K::Key, K::Key, K::Shot};
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(s.steps()[i].kind, kinds[i]) << i;
    EXPECT_EQ(s.steps()[0].line, 3);
    EXPECT_DOUBLE_EQ(s.steps()[0].seconds, 0.5);
    EXPECT_EQ(s.steps()[1].line, 4);
    EXPECT_DOUBLE_EQ(s.steps()[2].x1, 3.5);
    const ScenarioStep& drag = s.steps()[5];
    EXPECT_EQ((std::vector<double>{drag.x1, drag.y1, drag.x2, drag.y2, drag.seconds}),
              (std::vector<double>{10, 20, 30, 40, 0.25}));
    EXPECT_EQ(s.steps()[6].key, engine::Key::Back);
    EXPECT_EQ(s.steps()[7].key, engine::Key::F);
    // The key name is the rest of the line, so it may contain a space.
    EXPECT_EQ(s.steps()[8].key, engine::Key::LeftShift);
    // The ending is accepted in capitals, and the name is kept as written.
    EXPECT_EQ(s.steps()[9].file, "Home.PNG");
}

TEST(ScenarioParseTest, ANameThatIsNotARegularFileIsAnError) {
    const std::filesystem::path folder = enginetest::scratchFolder();
    // Clears what an interrupted run may have left; mkfifo fails if the name already exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    // The pipe is the delicate case: opening one for reading waits until somebody writes to it.
    // Load has to look at the kind of file before opening it, or this test would hang instead of
    // failing.
    for (const auto& bad : {folder / "missing.txt", folder, folder / "fifo"}) {
        try {
            Scenario::load(bad);
            ADD_FAILURE() << bad << " was read";
        } catch (const ScenarioError& e) {
            // There is no line to blame here, so the message must name the path.
            EXPECT_NE(std::string(e.what()).find(bad.string()), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(ScenarioParseTest, AByteOrderMarkIsNotPartOfTheFirstCommand) {
    // These three bytes are the UTF-8 mark some editors put at the start of a file. Left in place,
    // they would make the first word an unknown command.
    const Scenario s = Scenario::parse(std::string("\xEF\xBB\xBFwait 1\ntap 1 2\n"));
    ASSERT_EQ(s.steps().size(), 2u);
    EXPECT_DOUBLE_EQ(s.steps()[0].seconds, 1);
    // Only at the very start: further on it is a stray byte sequence like any other.
    EXPECT_THROW(Scenario::parse(std::string("wait 1\n\xEF\xBB\xBFwait 1\n")), ScenarioError);
}

TEST(ScenarioParseTest, WaitsRoundUpToWholeFrames) {
    // Any part of a frame counts as a whole one: 0.01 s is 0.6 frames and gives 1, and 1.001 s is
    // 60.06 and gives 61. The last case must not become 250 for an excess that is only
    // floating-point error, so a plain ceiling is not enough.
    const std::vector<std::pair<double, int>> cases{
        {0, 0},    {1 / 60.0, 1}, {0.01, 1},   {0.1, 6},
        {0.5, 30}, {1, 60},       {1.001, 61}, {4.15, 249}};  // 4.15 * 60 is 249.00000000000003
    for (auto [seconds, frames] : cases) EXPECT_EQ(ScenarioRunner::framesFor(seconds), frames) << seconds;
}

// A window of 200 x 300 fully covered by a display whose stage is 100 x 150 (2 pixels a unit),
// with a quad at stage (10, 10)-(30, 30).
struct ScenarioRunnerTest : ::testing::Test {
    // The order of the members matters: the display needs the runtime, the quad belongs to the
    // display's stage, and the runner takes both the runtime and the output folder.
    Runtime runtime{headless(200, 300)};
    Display display{runtime, nullptr, {0, 0, 200, 300}};
    Quad& quad = display.stage().emplaceChild<Quad>(20, 20);
    std::vector<TouchPhase> phases;
    Point last;
    std::filesystem::path out = scratchFolder();
    ScenarioRunner runner{runtime, out};

    ScenarioRunnerTest() {
        // Half the window size in each direction, so window positions are halved on the stage:
        // (40, 40) becomes (20, 20), inside the quad.
        display.setStageSize(100, 150);
        quad.setPosition(10, 10);
        (void)quad.onTouch.connect([this](TouchEvent& e) {
            phases.push_back(e.touches()[0].phase());
            // Kept in stage units, while the scenario lines give window pixels.
            last = e.touches()[0].location(display.stage());
        });
        display.start();
    }
    ~ScenarioRunnerTest() override { std::filesystem::remove_all(out); }
    int count(TouchPhase p) const { return int(std::count(phases.begin(), phases.end(), p)); }
};

TEST_F(ScenarioRunnerTest, TapIsAPressAndAReleaseAFrameApart) {
    // The press and the release each get a frame of their own, so the application sees the touch
    // begin before it ends.
    runner.runLine("tap 40 40");
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(last, (Point{20, 20}));
    EXPECT_EQ(runner.framesRun(), 2u);
}

TEST_F(ScenarioRunnerTest, DragSpreadsItsMovesOverItsFrames) {
    // Half a second is 30 frames, each with one move, plus one frame for the press and one for the
    // release.
    runner.runLine("drag 40 40 140 240 0.5");
    EXPECT_EQ(runner.framesRun(), 32u) << "press, 30 moves, release";
    EXPECT_EQ(count(TouchPhase::Began), 1);
    EXPECT_EQ(count(TouchPhase::Moved), 30);
    EXPECT_EQ(count(TouchPhase::Ended), 1);
    // The drag ends at (140, 240) in the window, which is (70, 120) on the stage and outside the
    // quad. The quad still gets the moves and the release, because the touch began on it.
    EXPECT_EQ(last, (Point{70, 120}));
}

TEST_F(ScenarioRunnerTest, DownMoveUpAndHover) {
    runner.runLine("move 40 40");  // no button: a hover
    // Pressed where the pointer already is, so the hover turns into a touch without a move
    // between. Each of the four commands runs one frame.
    runner.runLine("down 40 40");
    runner.runLine("move 60 60");
    runner.runLine("up 60 60");
    EXPECT_EQ(phases,
              (std::vector<TouchPhase>{TouchPhase::Hover, TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(runner.framesRun(), 4u);
}

TEST_F(ScenarioRunnerTest, KeysReachTheRuntimeAndBackQuitsSkippingTheRest) {
    std::vector<int> keys;
    (void)runtime.onKeyDown.connect([&](KeyboardEvent& e) { keys.push_back(static_cast<int>(e.key())); });
    // The back key quits the runtime, and the runner checks for that between frames: the release
    // of the key, the wait and the tap are all left out.
    runner.run(Scenario::parse(std::string("key F\nkey back\nwait 1\ntap 40 40\n")));
    EXPECT_EQ(keys, (std::vector<int>{SDL_SCANCODE_F, SDL_SCANCODE_AC_BACK}));
    EXPECT_FALSE(runtime.running());
    EXPECT_EQ(runner.framesRun(), 3u) << "key F: 2 frames; key back: 1 frame, then the runtime has quit";
    EXPECT_TRUE(phases.empty());
}

TEST_F(ScenarioRunnerTest, ShotWritesTheWindowIntoTheOutputFolder) {
    // 0.05 s is three frames, the whole count expected at the end. The frames also give the
    // screenshot something drawn to save.
    runner.runLine("wait 0.05");
    runner.runLine("shot first.png");
    const auto file = out / "first.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    SDL_Surface* image = IMG_Load(file.string().c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 200);
    EXPECT_EQ(image->h, 300);
    SDL_FreeSurface(image);
    EXPECT_EQ(runner.framesRun(), 3u) << "a shot takes no frame";
}

TEST_F(ScenarioRunnerTest, FileIsCheckedWholeBeforeAnythingRuns) {
    std::filesystem::create_directories(out);
    const auto file = out / "bad.txt";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the runner reads it.
    std::ofstream(file) << "wait 1\ntap 40 40\nfly away\n";
    try {
        runner.run(file);
        FAIL() << "ran a malformed file";
    } catch (const ScenarioError& e) {
        // Only the third line is wrong. The two good lines before it must not have run, hence no
        // frames and no touches.
        EXPECT_EQ(e.line(), 3);
    }
    EXPECT_EQ(runner.framesRun(), 0u);
    EXPECT_TRUE(phases.empty());
}

TEST_F(ScenarioRunnerTest, SummaryGivesFramesMeanAndWorst) {
    runner.runLine("wait 0.1");
    EXPECT_EQ(runner.framesRun(), 6u);
    EXPECT_GE(runner.worstFrameMs(), runner.meanFrameMs());
    // The times differ from run to run, so only their form with two decimals is fixed; the frame
    // count is exact, 0.1 s being 6 frames.
    const std::regex form(R"(frames 6, mean \d+\.\d\d ms, worst \d+\.\d\d ms)");
    EXPECT_TRUE(std::regex_match(runner.summary(), form)) << runner.summary();
}

TEST_F(ScenarioRunnerTest, BadLineGivenDirectlyThrowsWithItsCallNumber) {
    // Does nothing but still counts as a call, so the faulty line after it is number 2.
    runner.runLine("# nothing");
    EXPECT_THROW(
        {
            try {
                runner.runLine("tap here");
            } catch (const ScenarioError& e) {
                EXPECT_EQ(e.line(), 2);
                // Thrown again so that the outer check sees the exception after its line number
                // has been compared.
                throw;
            }
        },
        ScenarioError);
}

}  // namespace

namespace {

TEST_F(ScenarioRunnerTest, AnApplicationCommandIsCheckedWhenReadAndDrivesTheRunner) {
    std::vector<std::string> seen;
    // A command has a usage text, a check that returns an empty string to accept its arguments or
    // else the complaint, and an action that receives the runner. The arguments come without the
    // command name.
    Scenario::defineCommand("press", {"press X Y",
                                      [](const std::vector<std::string>& a) {
                                          return a.size() == 2 ? std::string() : std::string("press takes two numbers");
                                      },
                                      [&](ScenarioRunner& r, const std::vector<std::string>& a) {
                                          seen = a;
                                          // Press and release each run a frame, so this command
                                          // takes two frames, just like the built-in tap.
                                          r.press(std::stod(a[0]), std::stod(a[1]));
                                          r.release(std::stod(a[0]), std::stod(a[1]));
                                      }});
    // Redefining a built-in has no effect: "wait 1" below still parses as the ordinary wait, and
    // the null functions given here are not used.
    Scenario::defineCommand("wait", {"wait forever", nullptr, nullptr});  // built-ins stay

    try {
        Scenario::parse("wait 1\npress 40");
        ADD_FAILURE() << "a bad command line is refused when read";
    } catch (const ScenarioError& e) {
        EXPECT_EQ(e.line(), 2);
        // The usage text given with the definition is what the error shows, in the same form as
        // for built-in commands.
        EXPECT_NE(std::string(e.what()).find("expected \"press X Y\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(Scenario::parse("wait 1").steps().front().kind, ScenarioStep::Kind::Wait);

    runner.run(Scenario::parse("press 40 40"));
    EXPECT_EQ(seen, (std::vector<std::string>{"40", "40"}));
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(runner.framesRun(), 2u);

    // Definitions outlive the test, and this action refers to the local vector seen, so it has to
    // go before the test returns.
    Scenario::undefineCommand("press");
    EXPECT_THROW(Scenario::parse("press 40 40"), ScenarioError);
}

}  // namespace
