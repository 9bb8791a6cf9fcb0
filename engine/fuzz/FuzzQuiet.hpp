#pragma once

#include "engine/Log.hpp"

namespace enginefuzz {

// Diagnostics are the expected answer to bad input: millions of them would only slow the run.
// Sanitizer reports write to the descriptor directly and still show.
inline void quiet() {
    engine::log::setHandler([](const engine::log::Entry&) {});
}

// A broken invariant is a finding, like a crash.
inline void require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace enginefuzz
