#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/Signal.hpp"
#include "engine/display/Container.hpp"

namespace engine {

class BitmapFont;
class Quad;
class TextField;

// An on-screen panel of the frame rate, the CPU time of a frame and the memory in use, for
// debugging. While on a stage it counts that stage's frames; its text is laid out again at most
// twice a second, so it costs nothing per frame beyond a few additions.
class StatsDisplay : public Container {
public:
    // Seconds between two refreshes of the text.
    static constexpr double kRefresh = 0.5;

    explicit StatsDisplay(std::shared_ptr<const BitmapFont> font, double fontSize = 0);
    ~StatsDisplay() override;

    // One frame of dt seconds whose CPU time was cpuMs milliseconds (negative: unknown).
    void recordFrame(double dt, double cpuMs);

    double framesPerSecond() const { return fps_; }
    double frameMs() const { return frameMs_; }
    // Resident memory of the process in bytes, 0 where the system does not tell.
    std::size_t memoryBytes() const { return memory_; }
    const std::string& text() const;

    // Resident memory of this process now; 0 where unknown.
    static std::size_t residentMemory();

private:
    void refresh();

    TextField* text_ = nullptr;
    Quad* background_ = nullptr;
    ScopedConnection frames_;
    ScopedConnection added_;
    ScopedConnection removed_;
    double elapsed_ = 0;
    int frames_count_ = 0;
    double cpuTotal_ = 0;
    int cpuFrames_ = 0;
    double fps_ = 0;
    double frameMs_ = 0;
    std::size_t memory_ = 0;
};

}  // namespace engine
