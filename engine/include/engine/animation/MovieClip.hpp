#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/Signal.hpp"
#include "engine/animation/Animatable.hpp"
#include "engine/display/Image.hpp"

namespace engine {

// An image that shows a list of frames in turn at a frame rate, as its juggler advances it.
// A new clip plays, loops, and has the size of its first frame.
//
// onComplete: a clip that does not loop completes when its last frame has been shown for a
// frame's duration (so frames / fps seconds fill its whole run) and stays on that frame; a
// looping clip signals each time it wraps round to its first frame, at most once per advance
// however many rounds a long step covers.
class MovieClip : public Image, public Animatable {
public:
    static constexpr double kDefaultFps = 12;

    explicit MovieClip(std::vector<Texture> frames, double fps = kDefaultFps);

    void addFrame(Texture frame);
    std::size_t numFrames() const { return frames_.size(); }
    std::size_t currentFrame() const { return frame_; }
    void setCurrentFrame(std::size_t frame);

    double fps() const { return fps_; }
    // Keeps the frame being shown.
    void setFps(double fps);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Seconds for one run through every frame.
    double totalTime() const { return fps_ > 0 ? double(frames_.size()) / fps_ : 0; }
    double currentTime() const { return time_; }

    bool isPlaying() const { return playing_; }
    bool isComplete() const;
    // Playing a completed clip starts it again from its first frame.
    void play();
    void pause() { playing_ = false; }
    // Pauses and goes back to the first frame.
    void stop();

    void advanceTime(double seconds) override;
    // On SDL's software renderer, the frames of all its pictures are made at its first showing
    // mirrored or faded (and again when that changes), not one by one as they come.
    void render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const override;
    void prepare(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const override;

    Signal<> onComplete;

private:
    std::size_t frameAt(double time) const;
    void show(std::size_t frame);

    std::vector<Texture> frames_;
    // How the frames were last prepared: the turn and scale part of the matrix, the alpha, the
    // tint and the renderer's generation.
    mutable std::array<double, 6> prepared_{};
    double fps_ = kDefaultFps;
    double time_ = 0;
    std::size_t frame_ = 0;
    bool loop_ = true;
    bool playing_ = true;
};

}  // namespace engine
