/*
 * Plays a list of textures as an animated image. The clip's time is the source of truth: advancing
 * adds to it, wraps or stops it at the end, and derives the frame to show from it. For a software
 * renderer, drawing first has the frames prepared for the current transformation.
 */
#include "engine/animation/MovieClip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/display/Renderer.hpp"

namespace engine {

namespace {

// Sums of many small steps fall a hair short of a frame's start; this much counts as there.
constexpr double kFrameSlack = 1e-7;

}  // namespace

// The base is initialised before the members, so the first frame is read before the list is moved
// away.
MovieClip::MovieClip(std::vector<Texture> frames, double fps)
    : Image(frames.empty() ? Texture{} : frames.front()), frames_(std::move(frames)) {
    if (frames_.empty()) engine::log::warning("MovieClip", "a clip without frames shows nothing");
    if (fps > 0 && std::isfinite(fps)) {
        fps_ = fps;
    } else {
        engine::log::warningLine("MovieClip")
            << "frame rate " << fps << " is not positive; " << kDefaultFps << " is used";
    }
}

// The first frame of an empty clip is shown at once. Adding to a completed clip makes it
// incomplete again, as completion is judged by the frame count.
void MovieClip::addFrame(Texture frame) {
    frames_.push_back(std::move(frame));
    if (frames_.size() == 1) show(0);
}

void MovieClip::setCurrentFrame(std::size_t frame) {
    if (frames_.empty()) return;
    if (frame >= frames_.size()) {
        engine::log::warningLine("MovieClip")
            << "setCurrentFrame: frame " << frame << " of " << frames_.size() << " frames; the last one is shown";
        frame = frames_.size() - 1;
    }
    // Time moves to the start of the frame: frame 5 at 10 frames per second gives 0.5 s.
    time_ = double(frame) / fps_;
    show(frame);
}

void MovieClip::setFps(double fps) {
    if (!(fps > 0) || !std::isfinite(fps)) {
        engine::log::warningLine("MovieClip")
            << "setFps: frame rate " << fps << " is not positive; it is left at " << fps_;
        return;
    }
    // Rescaled so that the position in frames stays: 1 s at 10 frames per second is frame 10, and
    // becomes 0.5 s at 20. It needs the old rate, so fps_ changes after it.
    time_ = time_ * fps_ / fps;
    fps_ = fps;
}

bool MovieClip::isComplete() const {
    return !loop_ && !frames_.empty() && time_ * fps_ + kFrameSlack >= double(frames_.size());
}

// A completed clip starts over; a paused one goes on from where it was.
void MovieClip::play() {
    if (isComplete()) setCurrentFrame(0);
    playing_ = true;
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    if (!std::isfinite(seconds)) {
        engine::log::warningLine("MovieClip") << "advanceTime: step " << seconds << " is not a time";
        return;
    }
    if (!playing_ || frames_.empty() || seconds <= 0 || isComplete()) return;
    const double total = totalTime();
    time_ += seconds;
    bool completed = false;
    if (time_ * fps_ + kFrameSlack >= double(frames_.size())) {
        completed = true;
        // With 4 frames at 8 per second, 0.45 s plus a step of 0.1 s wraps from 0.55 to 0.05 s. A
        // step across several loops still reports completion once.
        time_ = loop_ ? std::fmod(time_, total) : total;
        if (loop_ && time_ * fps_ + kFrameSlack >= double(frames_.size())) time_ = 0;  // fmod's last hair
    }
    const std::size_t frame = completed && !loop_ ? frames_.size() - 1 : frameAt(time_);
    if (frame != frame_) show(frame);
    if (completed) onComplete.emit();  // last: a listener may destroy the clip
}

std::size_t MovieClip::frameAt(double time) const {
    // The slack lifts 2.99999999 over 3, so frame 3 is shown and not frame 2 once more.
    const double f = std::floor(time * fps_ + kFrameSlack);
    if (f <= 0) return 0;
    return std::min(frames_.size() - 1, static_cast<std::size_t>(f));
}

void MovieClip::render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const {
    if (renderer.software() && frames_.size() > 1 && drawable()) {
        const Matrix m = parentToWindow * transformationMatrix();
        const double a = parentAlpha * alpha();
        // The kind of modulation, not its amount: a fade keeps its frames.
        const double modulation = (std::lround(a * 255) < 255 ? 1 : 0) + (color() != 0xFFFFFF ? 2 : 0);
        // Translation is left out, so a clip that merely moves is not prepared again. An alpha of
        // 0.5 without a tint gives modulation 1, a tint alone 2, both 3.
        const std::array<double, 6> how{m.a, m.b, m.c, m.d, modulation, double(renderer.generation()) + 1};
        if (how != prepared_) {
            prepared_ = how;
            prepare(renderer, parentToWindow, parentAlpha);
        }
    }
    Image::render(renderer, parentToWindow, parentAlpha);
}

void MovieClip::prepare(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const {
    const double a = parentAlpha * alpha();
    for (const Texture& frame : frames_)
        if (frame.width() > 0 && frame.height() > 0)
            renderer.prepareTexture(frame, toWindowFor(frame, parentToWindow), a, color());
}

// The frame must exist: callers clamp the index or have just added the frame.
void MovieClip::show(std::size_t frame) {
    frame_ = frame;
    setTexture(frames_[frame]);
}

}  // namespace engine
