/*
 * Shows frame rate, mean frame milliseconds and resident memory over a translucent black plate.
 * While it is on a stage, each enter-frame signal feeds recordFrame, which sums times until
 * kRefresh is reached, then computes the figures, zeroes the sums and calls refresh to rewrite the
 * text and refit the plate.
 */
#include "engine/display/StatsDisplay.hpp"

#include <cstdio>
#include <fstream>

#include <unistd.h>

#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/platform/Runtime.hpp"

namespace engine {

StatsDisplay::StatsDisplay(std::shared_ptr<const BitmapFont> font, double fontSize) {
    setTouchable(false);
    background_ = &emplaceChild<Quad>(1, 1, 0x000000);
    background_->setAlpha(0.6);
    TextFormat format{std::move(font), fontSize, 0xFFFFFF};
    text_ = &emplaceChild<TextField>(0, 0, std::string(), std::move(format));
    text_->setAutoSize(AutoSize::Both);
    text_->setPosition(6, 4);
    refresh();
    // Counts the frames of the stage it is on, and only while it is on one.
    added_ = onAddedToStage.connect([this] {
        // Looked up again on each arrival on a stage; without a runtime, -1 marks the time as
        // unknown.
        Runtime* runtime = Runtime::instance();
        frames_ = stage()->onEnterFrame.connect(
            [this, runtime](double dt) { recordFrame(dt, runtime ? runtime->frameStats().lastMs() : -1); });
    });
    removed_ = onRemovedFromStage.connect([this] { frames_.disconnect(); });
}

StatsDisplay::~StatsDisplay() = default;

void StatsDisplay::recordFrame(double dt, double cpuMs) {
    if (!(dt >= 0)) return;
    elapsed_ += dt;
    ++frames_count_;
    // A frame of unknown time counts towards the rate but not the mean: 30 frames in 0.5 s still
    // give 60 i/s.
    if (cpuMs >= 0) {
        cpuTotal_ += cpuMs;
        ++cpuFrames_;
    }
    // Thirty frames of 1/60 s add up to a hair under half a second.
    if (elapsed_ + 1e-9 < kRefresh) return;
    fps_ = elapsed_ > 0 ? frames_count_ / elapsed_ : 0;
    frameMs_ = cpuFrames_ ? cpuTotal_ / cpuFrames_ : 0;
    memory_ = residentMemory();
    elapsed_ = 0;
    frames_count_ = 0;
    cpuTotal_ = 0;
    cpuFrames_ = 0;
    refresh();
}

const std::string& StatsDisplay::text() const { return text_->text(); }

void StatsDisplay::refresh() {
    char line[96];
    std::snprintf(line, sizeof line, "%.0f i/s\n%.2f ms\n%.1f Mo", fps_, frameMs_,
                  static_cast<double>(memory_) / (1024.0 * 1024.0));
    text_->setText(line);
    const Rect bounds = text_->textBounds();
    // The text sits at (6, 4), so twice that is added: a 50x30 text gets a 62x38 plate.
    background_->setSize(bounds.width + 12, bounds.height + 8);
}

std::size_t StatsDisplay::residentMemory() {
    // Linux: the second field of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0, resident = 0;
    // Where statm cannot be read, the memory shows as 0.0 Mo.
    if (!(statm >> total >> resident)) return 0;
    const long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * static_cast<std::size_t>(page) : 0;
}

}  // namespace engine
