/*
 * Tells whether a JSON value nests past a limit, keeping its own list of values to visit instead
 * of recursing.
 */
#include "engine/storage/JsonDepth.hpp"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The outermost value is level 1: [[1]] reaches 3.
bool nestsDeeperThan(const nlohmann::json& value, std::size_t limit) {
    std::vector<std::pair<const nlohmann::json*, std::size_t>> toSee{{&value, 1}};
    while (!toSee.empty()) {
        const auto [next, depth] = toSee.back();
        toSee.pop_back();
        if (depth > limit) return true;
        if (next->is_structured())
            for (const nlohmann::json& child : *next) toSee.emplace_back(&child, depth + 1);
    }
    return false;
}

}  // namespace engine
