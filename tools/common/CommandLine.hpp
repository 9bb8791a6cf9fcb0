#pragma once

#include <stdexcept>
#include <string>

// What the build tools share on their command line: a bad use ends the tool with exit code 2.
struct Usage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline int parseInt(const std::string& text, const std::string& what) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    throw Usage(what + " is not a whole number: \"" + text + "\"");
}
