#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.hpp"

namespace enginetest {

// Catches every log line for as long as it lives, in place of stderr, then puts back the handler it
// replaced. Nested captures work: the inner one sees the lines while it lives.
class LogCapture {
public:
    struct Line {
        engine::log::Level level;
        std::string source;
        std::string message;
    };

    LogCapture()
        : previous_(engine::log::setHandler([this](const engine::log::Entry& e) {
              lines_.push_back({e.level, std::string(e.source), std::string(e.message)});
          })) {}
    ~LogCapture() { engine::log::setHandler(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }

    // The lines as the default handler prints them, one "moonpebble: <source>: <message>\n" each.
    std::string text() const { return printed(false); }
    // Only the warnings and errors, printed the same way.
    std::string problems() const { return printed(true); }
    // text(), then forgets the lines: what a test has read it has expected.
    std::string take() {
        std::string all = text();
        lines_.clear();
        return all;
    }
    void clear() { lines_.clear(); }

private:
    std::string printed(bool problemsOnly) const {
        std::string all;
        for (const Line& line : lines_) {
            if (problemsOnly && line.level != engine::log::Level::Error && line.level != engine::log::Level::Warning)
                continue;
            all += engine::log::format({line.level, line.source, line.message});
            all += '\n';
        }
        return all;
    }

    std::vector<Line> lines_;
    engine::log::Handler previous_;
};

}  // namespace enginetest
