#pragma once

#include <algorithm>
#include <cstddef>

namespace engine {

// Running mean and worst of frame times. Keeps no history, so recording never allocates.
class FrameStats {
public:
    void record(double ms) {
        ++count_;
        total_ += ms;
        worst_ = std::max(worst_, ms);
        last_ = ms;
    }
    void reset() { *this = FrameStats(); }

    std::size_t count() const { return count_; }
    double meanMs() const { return count_ ? total_ / static_cast<double>(count_) : 0.0; }
    double worstMs() const { return worst_; }
    double lastMs() const { return last_; }

private:
    std::size_t count_ = 0;
    double total_ = 0;
    double worst_ = 0;
    double last_ = 0;
};

}  // namespace engine
