// Scenario texts for the headless runner.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzQuiet.hpp"
#include "engine/scenario/Scenario.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enginefuzz::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using enginefuzz::require;
    // Built from pointer and length, so zero bytes inside the input reach the parser instead of
    // ending the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A ScenarioError is an accepted answer to bad text; an exception of another type leaves this
    // function and ends the run as a finding.
    try {
        const engine::Scenario scenario = engine::Scenario::parse(text);
        for (const engine::ScenarioStep& step : scenario.steps()) {
            // The runner turns these into whole pixels and frames: they must be usable numbers.
            for (const double v : {step.x1, step.y1, step.x2, step.y2}) require(std::isfinite(v) && v >= 0);
            // The bound is one hour, inclusive: 3600 passes, 3600.5 traps.
            require(std::isfinite(step.seconds) && step.seconds >= 0 && step.seconds <= 3600);
            require(step.line >= 1);
            if (step.kind == engine::ScenarioStep::Kind::Shot)
                require(!step.file.empty() && step.file.find('/') == std::string::npos);
        }
    } catch (const engine::ScenarioError&) {
    }
    return 0;
}
