#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// Calls put off to the start of the next frame, run on the frame's own thread in the order they
// were posted. A call posted while the queue is being drained waits for the next drain, so work
// that keeps posting itself cannot hold a frame up. Draining an empty queue allocates nothing.
class FrameQueue {
public:
    FrameQueue() = default;
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    void post(std::function<void()> call);
    // Runs the calls posted before this drain; returns how many ran. A call that throws lets the
    // exception through; the calls after it stay queued for the next drain. A drain asked for
    // from inside a call does nothing.
    std::size_t drain();
    bool empty() const { return pending_.empty(); }
    std::size_t size() const { return pending_.size(); }
    // Drops every pending call without running it.
    void clear() { pending_.clear(); }

private:
    std::vector<std::function<void()>> pending_;
    // The batch being run; kept between drains for its capacity.
    std::vector<std::function<void()>> running_;
    bool draining_ = false;
};

}  // namespace engine
