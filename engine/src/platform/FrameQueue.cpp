#include "engine/platform/FrameQueue.hpp"

#include <iterator>
#include <utility>

#include "engine/Log.hpp"

namespace engine {

void FrameQueue::post(std::function<void()> call) {
    if (!call) {
        engine::log::warning("FrameQueue", "post: an empty call was given; it is ignored");
        return;
    }
    pending_.push_back(std::move(call));
}

std::size_t FrameQueue::drain() {
    if (draining_ || pending_.empty()) return 0;
    draining_ = true;
    running_.swap(pending_);
    std::size_t done = 0;
    try {
        for (; done < running_.size(); ++done) {
            // Moved out first, so a call may safely post (and so grow pending_) while it runs.
            auto call = std::move(running_[done]);
            call();
        }
    } catch (...) {
        // The calls after the one that threw go back in front of those posted meanwhile.
        pending_.insert(pending_.begin(), std::make_move_iterator(running_.begin() + std::ptrdiff_t(done) + 1),
                        std::make_move_iterator(running_.end()));
        running_.clear();
        draining_ = false;
        throw;
    }
    running_.clear();
    draining_ = false;
    return done;
}

}  // namespace engine
