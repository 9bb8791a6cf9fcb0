#pragma once

#include <array>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Texture.hpp"

namespace engine {

// A texture cut in nine by its margins: resized, its corners keep their size, its edges stretch
// along themselves and its middle both ways, so rounded corners stay round at any size. Smaller
// than its two margins, the margins shrink to share what there is.
class SlicedImage : public DisplayObject {
public:
    // Margins in the texture's units, from each edge.
    struct Margins {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    SlicedImage(Texture texture, Margins margins);

    // The edges and the middle repeated at their own size rather than stretched: for a picture
    // even along its middle, the same pixels with no stretched copy to make at each new size.
    void setRepeatsMiddle(bool repeats) { repeatsMiddle_ = repeats; }

    // Takes the texture's size at first.
    void setSize(double width, double height);
    double localWidth() const { return width_; }
    // The middle cell's width, the step of its repeats.
    double middleWidth() const { return cells_[4] ? cells_[4].width() : 0; }
    double localHeight() const { return height_; }

    Rect boundsIn(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const override;
    void fingerprint(Fingerprint& f) const override;

private:
    Texture texture_;
    Margins margins_;
    std::array<Texture, 9> cells_;  // row by row, cut once
    double width_ = 0;
    double height_ = 0;
    bool repeatsMiddle_ = false;
};

}  // namespace engine
