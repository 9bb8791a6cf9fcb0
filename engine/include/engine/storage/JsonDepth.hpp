#pragma once

#include <cstddef>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Whether a JSON value nests more than `limit` levels (a scalar or an empty container is one
// level). Readers, comparisons and dump() recurse, so a document nested without end must be
// refused before they see it; this walk keeps its own stack and stops as soon as it knows.
bool nestsDeeperThan(const nlohmann::json& value, std::size_t limit);

}  // namespace engine
