#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Key.hpp"
#include "engine/platform/FrameStats.hpp"

namespace engine {

class Runtime;

// A malformed scenario line, or a step that could not be carried out; what() names the line.
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

class ScenarioRunner;

// A command that the application adds to the scenario language. Its line is checked when the
// scenario is read, so a bad argument costs no run; it runs on the runner, which it may drive
// frame by frame.
struct ScenarioCommand {
    // The form shown in errors, such as "level ID MODE DIFFICULTY".
    std::string form;
    // Empty when the arguments are good; otherwise what is wrong with them.
    std::function<std::string(const std::vector<std::string>& arguments)> check;
    std::function<void(ScenarioRunner& runner, const std::vector<std::string>& arguments)> run;
};

// One line of a scenario. Coordinates are window pixels.
struct ScenarioStep {
    enum class Kind { Wait, Down, Move, Up, Tap, Drag, Key, Shot, Command };
    Kind kind = Kind::Wait;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double seconds = 0;
    engine::Key key = engine::Key::Unknown;  // for Key
    std::string file;                        // for Shot; the command's name for Command
    std::vector<std::string> arguments;      // for Command
    int line = 0;
};

// A scripted run: wait, down, move, up, tap, drag, key and shot lines, # comments.
class Scenario {
public:
    // The whole text is read before anything runs; throws ScenarioError at the first bad line.
    static Scenario parse(std::istream& in);
    static Scenario parse(const std::string& text);
    // Throws ScenarioError (line 0) when the file cannot be read.
    static Scenario load(const std::filesystem::path& file);
    // False for a blank or comment line.
    static bool parseLine(const std::string& text, int lineNumber, ScenarioStep& step);

    // Adds a command (or replaces one of that name); the built-in commands cannot be replaced.
    static void defineCommand(const std::string& name, ScenarioCommand command);
    static void undefineCommand(const std::string& name);

    const std::vector<ScenarioStep>& steps() const { return steps_; }

private:
    std::vector<ScenarioStep> steps_;
};

// Plays scenario steps on a runtime with fixed frames of 1/60 s and no real time. Touches go in
// as real mouse events, so they take the player's own path through the runtime.
class ScenarioRunner {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // Screenshots go into outDir, made when the first one is taken.
    explicit ScenarioRunner(Runtime& runtime, std::filesystem::path outDir = ".");

    // Steps after the runtime quits are skipped.
    void run(const Scenario& scenario);
    void run(const std::filesystem::path& file);
    // Lines given here are numbered from 1 in the order they come, for error messages.
    void runLine(const std::string& line);
    void runStep(const ScenarioStep& step);

    // For commands: the player's own touches, each followed by one frame, and plain frames.
    void press(double x, double y);
    void moveTo(double x, double y);
    void release(double x, double y);
    void advanceFrame() { frame(); }
    Runtime& runtime() { return runtime_; }

    std::size_t framesRun() const { return stats_.count(); }
    double meanFrameMs() const { return stats_.meanMs(); }
    double worstFrameMs() const { return stats_.worstMs(); }
    // "frames N, mean X ms, worst Y ms"
    std::string summary() const;

    // Frames a wait of this many seconds takes (rounded up, tolerant of float noise).
    static int framesFor(double seconds);

private:
    void frame();
    void pushButton(bool down, double x, double y);
    void pushMotion(double x, double y);
    void pushKey(bool down, Key key);

    Runtime& runtime_;
    std::filesystem::path outDir_;
    FrameStats stats_;
    int linesGiven_ = 0;
    bool buttonDown_ = false;
    int lastX_ = 0;
    int lastY_ = 0;
};

}  // namespace engine
