/*
 * Draws a rectangle of one colour with its top-left corner at the local origin; placement and
 * opacity come from the display object's matrix and alpha, combined with the parent's at render
 * time.
 */
#include "engine/display/Quad.hpp"

#include "engine/Log.hpp"
#include "engine/display/Fingerprint.hpp"
#include "engine/display/Renderer.hpp"

namespace engine {

Quad::Quad(double width, double height, unsigned rgb) : width_(0), height_(0), color_(rgb & 0xFFFFFF) {
    setSize(width, height);
}

void Quad::setSize(double width, double height) {
    // Negated comparisons catch NaN as well as negatives, since NaN fails each >=. One bad side
    // zeroes both: (-1, 50) gives 0x0.
    if (!(width >= 0) || !(height >= 0)) {
        engine::log::warningLine("Quad") << "size " << width << "x" << height << " is not a size; 0x0 is used";
        width = height = 0;
    }
    width_ = width;
    height_ = height;
}

Rect Quad::boundsIn(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).transformRect({0, 0, width_, height_});
}

void Quad::render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const {
    if (!drawable()) return;
    renderer.fillRect({0, 0, width_, height_}, parentToWindow * transformationMatrix(), color_, parentAlpha * alpha());
}

void Quad::fingerprint(Fingerprint& f) const {
    DisplayObject::fingerprint(f);
    f.add(width_);
    f.add(height_);
    f.add(color_);
}

}  // namespace engine
