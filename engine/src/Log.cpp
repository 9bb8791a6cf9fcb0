/*
 * Passes each entry to one replaceable handler, by default a writer to stderr. firstReport()
 * remembers keys so that callers can tell a problem once, and setHandler() clears that memory.
 * This shared state has no lock, so calls must not overlap between threads.
 */
#include "engine/Log.hpp"

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace engine::log {
namespace {

bool verbose = false;

void writeToStderr(const Entry& entry) {
    // Only the default handler looks at verbose; one given to setHandler() receives every level.
    if (!verbose && (entry.level == Level::Info || entry.level == Level::Debug)) return;
    const std::string line = format(entry) + "\n";
    std::fputs(line.c_str(), stderr);
}

// Never destroyed: a static's destructor may still have a line to write at the program's end.
Handler& current() {
    static Handler& handler = *new Handler(writeToStderr);
    return handler;
}

std::set<std::string, std::less<>>& reported() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

}  // namespace

Handler setHandler(Handler handler) {
    Handler previous = std::move(current());
    // An empty handler brings the default back, so write() has something to call.
    current() = handler ? std::move(handler) : Handler(writeToStderr);
    forgetReports();
    return previous;
}

bool firstReport(std::string_view key) {
    if (reported().contains(key)) return false;
    reported().emplace(key);
    return true;
}

void forgetReports() { reported().clear(); }

void setVerbose(bool on) { verbose = on; }

void write(Level level, std::string_view source, std::string_view message) {
    // A handler that logs from inside itself would recurse without end.
    static bool writing = false;
    // A nested message is dropped, not queued. The guard clears the flag even if the handler
    // throws.
    if (writing) return;
    struct Guard {
        Guard() { writing = true; }
        ~Guard() { writing = false; }
    } guard;
    current()(Entry{level, source, message});
}

std::string format(const Entry& entry) {
    std::string line = "moonpebble: ";
    line.append(entry.source).append(": ").append(entry.message);
    return line;
}

const char* levelName(Level level) {
    switch (level) {
        case Level::Error: return "error";
        case Level::Warning: return "warning";
        case Level::Info: return "info";
        case Level::Debug: return "debug";
    }
    // Reached only by a value outside the four levels.
    return "?";
}

}  // namespace engine::log
