#pragma once

#include "engine/display/Container.hpp"

namespace engine {

class Backdrop;

// The top of a display tree. Its size is the size of the space its children are laid out in
// (the game size for the GPU display, window pixels for the runtime's own layer).
class Stage : public Container {
public:
    Stage(double width, double height) : stageWidth_(width), stageHeight_(height) {}
    // Its backdrop forgets it first: the children leave the stage after it is a stage no more.
    ~Stage() override;

    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageSize(double w, double h) {
        stageWidth_ = w;
        stageHeight_ = h;
    }
    // Cleared to this colour before drawing; negative means not cleared.
    long color() const { return color_; }
    void setColor(long rgb) { color_ = rgb; }

    // Any point inside the stage hits at least the stage itself.
    DisplayObject* hitTest(Point local) override;

    // Sent once per frame with the seconds since the previous frame, while the display runs.
    Signal<double> onEnterFrame;

    // The still backdrop on this stage, if any (the last one put on it).
    Backdrop* backdrop() const { return backdrop_; }

private:
    friend class Backdrop;
    Backdrop* backdrop_ = nullptr;
    double stageWidth_;
    double stageHeight_;
    long color_ = -1;
};

}  // namespace engine
