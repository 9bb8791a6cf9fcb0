/*
 * Draws a texture as a grid of three by three cells, so that a picture can be resized while its
 * margins keep their size. The constructor cuts the cells once, from the texture's own size.
 * setSize() changes only the target size, and render() works out the spans anew and stretches each
 * cell to fit. Both go through spans() and number the cells row by row, so they must agree on that
 * order.
 */
#include "engine/SlicedImage.hpp"

#include <algorithm>
#include <initializer_list>

#include "engine/Fingerprint.hpp"
#include "engine/Renderer.hpp"

namespace engine {

namespace {
// The three spans of one axis: the two margins, shrunk together when the size cannot hold them,
// and the middle.
std::array<double, 3> spans(double size, double first, double last) {
    // Size 30 with margins 20 and 40 gives a factor of 0.5, so 10, 0 and 20. The second test keeps
    // the division away from a zero sum.
    if (first + last > size && first + last > 0) {
        const double k = size / (first + last);
        return {first * k, 0, last * k};
    }
    return {first, size - first - last, last};
}
}  // namespace

SlicedImage::SlicedImage(Texture texture, Margins margins) : texture_(std::move(texture)), margins_(margins) {
    if (!texture_) return;
    // Cut on the pixels the texture holds: a trimmed one loses its transparent border.
    width_ = texture_.pixelRegion().width / texture_.scale();
    height_ = texture_.pixelRegion().height / texture_.scale();
    margins_.left = std::clamp(margins_.left, 0.0, width_);
    // The left margin goes first and the right gets what remains: a width of 10 with margins 8 and
    // 5 ends as 8 and 2.
    margins_.right = std::clamp(margins_.right, 0.0, width_ - margins_.left);
    margins_.top = std::clamp(margins_.top, 0.0, height_);
    margins_.bottom = std::clamp(margins_.bottom, 0.0, height_ - margins_.top);
    const auto xs = spans(width_, margins_.left, margins_.right);
    const auto ys = spans(height_, margins_.top, margins_.bottom);
    double y = 0;
    for (std::size_t r = 0; r < 3; ++r) {
        double x = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            // A span of zero leaves its cell empty, and render() skips it at any size.
            if (xs[c] > 0 && ys[r] > 0) cells_[r * 3 + c] = texture_.sub({x, y, xs[c], ys[r]});
            x += xs[c];
        }
        y += ys[r];
    }
}

void SlicedImage::setSize(double width, double height) {
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
}

Rect SlicedImage::boundsIn(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).transformRect({0, 0, width_, height_});
}

void SlicedImage::render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const {
    if (!drawable() || !texture_) return;
    const Matrix toWindow = parentToWindow * transformationMatrix();
    const auto xs = spans(width_, margins_.left, margins_.right);
    const auto ys = spans(height_, margins_.top, margins_.bottom);
    const double a = parentAlpha * alpha();
    double y = 0;
    for (std::size_t r = 0; r < 3; ++r) {
        double x = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const Texture& cell = cells_[r * 3 + c];
            // The cell is scaled first and then moved to its place. A middle cell 10 wide over a
            // span of 50 is scaled by 5; a corner keeps scale 1 until the size is too small for
            // the margins.
            if (cell && xs[c] > 0 && ys[r] > 0)
                renderer.drawTexture(
                    cell,
                    toWindow * Matrix::translation(x, y) * Matrix::scaling(xs[c] / cell.width(), ys[r] / cell.height()),
                    a);
            x += xs[c];
        }
        y += ys[r];
    }
}

void SlicedImage::fingerprint(Fingerprint& f) const {
    DisplayObject::fingerprint(f);
    // The source counts by its address and the rest by value, covering what decides the cells and
    // their spans.
    f.add(static_cast<const void*>(texture_.source()));
    const Rect& r = texture_.pixelRegion();
    for (const double v :
         {r.x, r.y, r.width, r.height, margins_.left, margins_.top, margins_.right, margins_.bottom, width_, height_})
        f.add(v);
}

}  // namespace engine
