/*
 * Turns lines of text into steps and plays them on a running game as SDL mouse and key events,
 * custom commands and screenshots. Parsing checks a line in full and throws ScenarioError with its
 * number, so a mistake in a scenario file shows before its first step runs. ScenarioRunner then
 * takes the steps in order, queuing an event and running a frame before the next event. Custom
 * commands sit in one table used by both halves: they must be defined before a line naming them is
 * parsed, and still be there when it runs.
 */
#include "engine/scenario/Scenario.hpp"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/platform/Runtime.hpp"
#include "engine/storage/FileSystem.hpp"

namespace engine {

namespace {
// A scenario that waits longer than this is surely a typing slip.
constexpr double kLongestWait = 3600.0;

std::string withLine(int line, const std::string& message) {
    if (line <= 0) return "scenario: " + message;
    return "scenario line " + std::to_string(line) + ": " + message;
}

// Splits at whitespace, so tabs, double spaces and a carriage return at the line's end leave no
// trace. "tap 5 6 # go" gives tap, 5 and 6, while "shot a#1.png" keeps its #.
std::vector<std::string> words(const std::string& text) {
    // A # at the start of a word begins a comment.
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word.front() == '#') break;
        out.push_back(std::move(word));
    }
    return out;
}

// The whole word must be one finite number: "5px" stops at the p and fails, and "inf" parses but
// is refused by isfinite. from_chars takes no leading plus, hence the skip; it ignores the locale,
// so the decimal mark stays a dot.
bool number(const std::string& word, double& value) {
    const char* first = word.data();
    const char* last = first + word.size();
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && std::isfinite(value);
}

// The size test comes first, or the subtraction would wrap round for a text shorter than the
// suffix.
bool endsWithNoCase(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           SDL_strcasecmp(text.c_str() + (text.size() - suffix.size()), suffix.c_str()) == 0;
}

struct Usage {
    const char* name;
    ScenarioStep::Kind kind;
    // The exact count parseLine demands. Key is the exception: it is handled before that test, so
    // its 0 is not used.
    std::size_t arguments;
    const char* form;
};

// A name in this table is reserved: defineCommand ignores it and parseLine looks here first.
// knownCommands lists the same names by hand, so a new row needs an entry there and a case in
// runStep.
constexpr Usage kUsages[] = {
    {"wait", ScenarioStep::Kind::Wait, 1, "wait SECONDS"},
    {"down", ScenarioStep::Kind::Down, 2, "down X Y"},
    {"move", ScenarioStep::Kind::Move, 2, "move X Y"},
    {"up", ScenarioStep::Kind::Up, 2, "up X Y"},
    {"tap", ScenarioStep::Kind::Tap, 2, "tap X Y"},
    {"drag", ScenarioStep::Kind::Drag, 5, "drag X1 Y1 X2 Y2 SECONDS"},
    {"key", ScenarioStep::Kind::Key, 0, "key back | key NAME"},
    {"shot", ScenarioStep::Kind::Shot, 1, "shot NAME.png"},
};

// Made at the first call, so a command defined during static initialisation finds the table ready.
// There is no lock: define, parse and run on one thread.
std::map<std::string, ScenarioCommand, std::less<>>& commands() {
    static std::map<std::string, ScenarioCommand, std::less<>> defined;
    return defined;
}

// With a custom command "buy" the list ends in "drag, key, buy or shot".
std::string knownCommands() {
    std::string names = "wait, down, move, up, tap, drag, key";
    for (const auto& [name, command] : commands()) names += ", " + name;
    return names + " or shot";
}
}  // namespace

// A built-in name is ignored without a word; a custom name given twice keeps the later command.
void Scenario::defineCommand(const std::string& name, ScenarioCommand command) {
    for (const Usage& u : kUsages)
        if (name == u.name) return;
    commands()[name] = std::move(command);
}

// Steps already parsed keep just the name, so running one after this throws in runStep.
void Scenario::undefineCommand(const std::string& name) { commands().erase(name); }

ScenarioError::ScenarioError(int line, const std::string& message)
    : std::runtime_error(withLine(line, message)), line_(line) {}

// Returns false for a blank or comment line and leaves step as it was. Otherwise step is reset
// before it is filled, so a caller can pass the same one again; after a throw it may be half
// filled.
bool Scenario::parseLine(const std::string& text, int lineNumber, ScenarioStep& step) {
    const std::vector<std::string> w = words(text);
    if (w.empty()) return false;

    const Usage* usage = nullptr;
    for (const Usage& u : kUsages)
        if (w[0] == u.name) usage = &u;
    if (!usage) {
        const auto defined = commands().find(w[0]);
        if (defined == commands().end())
            throw ScenarioError(lineNumber, "unknown command \"" + w[0] + "\" (expected " + knownCommands() + ")");
        step = ScenarioStep{};
        step.kind = ScenarioStep::Kind::Command;
        step.line = lineNumber;
        // For a custom command, file carries the command's name, which runStep looks up again.
        step.file = w[0];
        step.arguments.assign(w.begin() + 1, w.end());
        // An empty answer from check means the arguments are fine; a command without a check takes
        // whatever words it is given.
        const std::string problem = defined->second.check ? defined->second.check(step.arguments) : std::string();
        if (!problem.empty()) throw ScenarioError(lineNumber, problem + "; expected \"" + defined->second.form + "\"");
        return true;
    }

    step = ScenarioStep{};
    step.kind = usage->kind;
    step.line = lineNumber;
    const std::size_t given = w.size() - 1;
    const std::string expected = std::string("expected \"") + usage->form + "\"";

    // Taken before the count test, because a key name may be several words.
    if (step.kind == ScenarioStep::Kind::Key) {
        if (given == 0) throw ScenarioError(lineNumber, "key needs a key name; " + expected);
        std::string name = w[1];
        for (std::size_t i = 2; i < w.size(); ++i) name += " " + w[i];  // SDL names such as "Left Shift"
        if (SDL_strcasecmp(name.c_str(), "back") == 0) {
            step.key = Key::Back;
        } else {
            step.key = keyFromName(name);
            if (step.key == Key::Unknown) throw ScenarioError(lineNumber, "unknown key name \"" + name + "\"");
        }
        return true;
    }
    // "tap 5" ends here with: tap takes 2 arguments, got 1; expected "tap X Y".
    if (given != usage->arguments)
        throw ScenarioError(lineNumber, std::string(usage->name) + " takes " + std::to_string(usage->arguments) +
                                            (usage->arguments == 1 ? " argument, " : " arguments, ") + "got " +
                                            std::to_string(given) + "; " + expected);

    if (step.kind == ScenarioStep::Kind::Shot) {
        const std::string& file = w[1];
        // Both kinds of slash are refused on every platform, so the name cannot lead out of the
        // runner's output folder by a path.
        if (file.find_first_of("/\\") != std::string::npos || file == ".png" || !endsWithNoCase(file, ".png"))
            throw ScenarioError(lineNumber, "\"" + file + "\" is not a plain file name ending in .png");
        step.file = file;
        return true;
    }

    // Five is the largest count in kUsages, that of drag. A row with more arguments needs a larger
    // array, as the loop below trusts the count.
    double values[5] = {};
    for (std::size_t i = 0; i < given; ++i)
        if (!number(w[i + 1], values[i]))
            throw ScenarioError(lineNumber, "\"" + w[i + 1] + "\" is not a number; " + expected);

    // The seconds come last. "drag 10 20 30 40 0.5" has 5 values: 4 coordinates, then values[4] =
    // 0.5. "wait 2" has no coordinates, and its seconds are values[0].
    const bool hasSeconds = step.kind == ScenarioStep::Kind::Wait || step.kind == ScenarioStep::Kind::Drag;
    const std::size_t coordinates = hasSeconds ? given - 1 : given;
    for (std::size_t i = 0; i < coordinates; ++i)
        if (values[i] < 0) throw ScenarioError(lineNumber, "coordinates are window pixels, 0 or more; got " + w[i + 1]);
    if (hasSeconds) {
        step.seconds = values[given - 1];
        // Both ends are allowed. The message spells out 3600, so it must change together with
        // kLongestWait.
        if (step.seconds < 0 || step.seconds > kLongestWait)
            throw ScenarioError(lineNumber, "seconds must lie between 0 and 3600; got " + w[given]);
    }
    if (coordinates >= 2) {
        step.x1 = values[0];
        step.y1 = values[1];
    }
    if (coordinates == 4) {
        step.x2 = values[2];
        step.y2 = values[3];
    }
    return true;
}

// Blank and comment lines are counted too, so an error's number matches what an editor shows. The
// first bad line ends the parse with a throw, and no partial scenario comes back.
Scenario Scenario::parse(std::istream& in) {
    Scenario scenario;
    std::string text;
    int line = 0;
    ScenarioStep step;
    while (std::getline(in, text)) {
        ++line;
        // Editors on some systems start a UTF-8 file with a byte-order mark; it is not a command.
        if (line == 1 && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        if (parseLine(text, line, step)) scenario.steps_.push_back(step);
    }
    return scenario;
}

Scenario Scenario::parse(const std::string& text) {
    std::istringstream in(text);
    return parse(in);
}

Scenario Scenario::load(const std::filesystem::path& file) {
    // A folder or a FIFO in place of the file is refused rather than read as nothing or waited on.
    std::string error;
    const auto text = FileSystem::readText(file, &error);
    if (!text) throw ScenarioError(0, error);
    return parse(*text);
}

ScenarioRunner::ScenarioRunner(Runtime& runtime, std::filesystem::path outDir)
    : runtime_(runtime), outDir_(std::move(outDir)) {}

// Rounds up, so a short wait still lasts a frame: 0.01 s is 0.6 and becomes 1, and 0.5 s becomes
// 30. The negated test also sends NaN to 0, which a plain "<= 0" would let through.
int ScenarioRunner::framesFor(double seconds) {
    if (!(seconds > 0)) return 0;
    // 4.15 s is 249.00000000000003 frames in doubles: that is still 249.
    return static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
}

// Game time moves by the fixed kFrameSeconds, however long the frame really took. Does nothing
// once the runtime has stopped, so callers need not test before each call.
void ScenarioRunner::frame() {
    if (!runtime_.running()) return;
    runtime_.step(kFrameSeconds);
    stats_.record(runtime_.frameStats().lastMs());
}

// Just queues the event; the callers here run a frame() after it.
void ScenarioRunner::pushButton(bool down, double x, double y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.timestamp = SDL_GetTicks();
    e.button.windowID = SDL_GetWindowID(runtime_.window());
    e.button.which = 0;  // a real mouse, not one made up from touches
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(std::lround(x));
    e.button.y = static_cast<int>(std::lround(y));
    SDL_PushEvent(&e);
    // pushMotion builds on these: the button for its state mask, the position for its relative
    // motion.
    buttonDown_ = down;
    lastX_ = e.button.x;
    lastY_ = e.button.y;
}

void ScenarioRunner::press(double x, double y) {
    pushButton(true, x, y);
    frame();
}

void ScenarioRunner::moveTo(double x, double y) {
    pushMotion(x, y);
    frame();
}

void ScenarioRunner::release(double x, double y) {
    pushButton(false, x, y);
    frame();
}

// The difference is taken between rounded positions, so steps add up without drift: from 10 to
// 14.6 gives x 15 and xrel 5, and the next motion starts from 15.
void ScenarioRunner::pushMotion(double x, double y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.timestamp = SDL_GetTicks();
    e.motion.windowID = SDL_GetWindowID(runtime_.window());
    e.motion.which = 0;
    e.motion.state = buttonDown_ ? SDL_BUTTON_LMASK : 0;
    e.motion.x = static_cast<int>(std::lround(x));
    e.motion.y = static_cast<int>(std::lround(y));
    e.motion.xrel = e.motion.x - lastX_;
    e.motion.yrel = e.motion.y - lastY_;
    SDL_PushEvent(&e);
    lastX_ = e.motion.x;
    lastY_ = e.motion.y;
}

// Key is cast straight to a scancode, so its values must equal SDL's. The sym follows from the
// current keyboard layout.
void ScenarioRunner::pushKey(bool down, Key key) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = SDL_GetTicks();
    e.key.windowID = SDL_GetWindowID(runtime_.window());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(key);
    e.key.keysym.sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(key));
    SDL_PushEvent(&e);
}

void ScenarioRunner::runStep(const ScenarioStep& step) {
    if (!runtime_.running()) return;
    using Kind = ScenarioStep::Kind;
    switch (step.kind) {
        case Kind::Wait:
            // The game may quit during the wait, so running() is asked again before each frame.
            for (int i = framesFor(step.seconds); i > 0 && runtime_.running(); --i) frame();
            break;
        case Kind::Down:
            pushButton(true, step.x1, step.y1);
            frame();
            break;
        case Kind::Move:
            pushMotion(step.x1, step.y1);
            frame();
            break;
        case Kind::Up:
            pushButton(false, step.x1, step.y1);
            frame();
            break;
        // Press and release get a frame each; queued together, both would fall into the same
        // frame.
        case Kind::Tap:
            pushButton(true, step.x1, step.y1);
            frame();
            pushButton(false, step.x1, step.y1);
            frame();
            break;
        case Kind::Drag: {
            pushButton(true, step.x1, step.y1);
            frame();
            // Even a drag of no time moves once before it lets go.
            const int n = std::max(1, framesFor(step.seconds));
            // From x 0 to 100 in 0.05 s, n is 3 and the pointer goes to 33, 67 and 100; with the
            // press and the release that makes 5 frames. At k = n, t is exactly 1, so the last
            // move lands on the end point.
            for (int k = 1; k <= n && runtime_.running(); ++k) {
                const double t = static_cast<double>(k) / n;
                pushMotion(step.x1 + (step.x2 - step.x1) * t, step.y1 + (step.y2 - step.y1) * t);
                frame();
            }
            pushButton(false, step.x2, step.y2);
            frame();
            break;
        }
        case Kind::Key:
            pushKey(true, step.key);
            frame();
            pushKey(false, step.key);
            frame();
            break;
        case Kind::Command: {
            // Looked up again, since the command may have been undefined or replaced after the
            // parse.
            const auto defined = commands().find(step.file);
            if (defined == commands().end() || !defined->second.run)
                throw ScenarioError(step.line, "the command \"" + step.file + "\" is no longer defined");
            // A ScenarioError passes unchanged with its own line; other standard exceptions gain
            // this step's line and the command's name.
            try {
                defined->second.run(*this, step.arguments);
            } catch (const ScenarioError&) {
                throw;
            } catch (const std::exception& e) {
                throw ScenarioError(step.line, step.file + ": " + e.what());
            }
            break;
        }
        case Kind::Shot: {
            // The error code is not read: a folder that cannot be made is left to show as a
            // screenshot that cannot be saved.
            std::error_code ec;
            std::filesystem::create_directories(outDir_, ec);
            const std::filesystem::path path = outDir_ / step.file;
            if (!runtime_.saveScreenshot(path.string()))
                throw ScenarioError(step.line, "could not save the screenshot \"" + path.string() + "\"");
            break;
        }
    }
}

void ScenarioRunner::run(const Scenario& scenario) {
    for (const ScenarioStep& step : scenario.steps()) {
        if (!runtime_.running()) break;
        runStep(step);
    }
}

// The file is parsed to its end before the first step runs.
void ScenarioRunner::run(const std::filesystem::path& file) { run(Scenario::load(file)); }

// The count goes up before parsing, so blank and faulty lines have numbers too.
void ScenarioRunner::runLine(const std::string& line) {
    ScenarioStep step;
    if (Scenario::parseLine(line, ++linesGiven_, step)) runStep(step);
}

std::string ScenarioRunner::summary() const {
    char text[128];
    std::snprintf(text, sizeof text, "frames %zu, mean %.2f ms, worst %.2f ms", framesRun(), meanFrameMs(),
                  worstFrameMs());
    return text;
}

}  // namespace engine
