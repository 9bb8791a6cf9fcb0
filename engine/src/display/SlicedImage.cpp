#include "engine/display/SlicedImage.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/display/Fingerprint.hpp"
#include "engine/display/Renderer.hpp"

namespace engine {

namespace {
// The three spans of one axis: the two margins, shrunk together when the size cannot hold them,
// and the middle.
std::array<double, 3> spans(double size, double first, double last) {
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
    margins_.right = std::clamp(margins_.right, 0.0, width_ - margins_.left);
    margins_.top = std::clamp(margins_.top, 0.0, height_);
    margins_.bottom = std::clamp(margins_.bottom, 0.0, height_ - margins_.top);
    const auto xs = spans(width_, margins_.left, margins_.right);
    const auto ys = spans(height_, margins_.top, margins_.bottom);
    double y = 0;
    for (std::size_t r = 0; r < 3; ++r) {
        double x = 0;
        for (std::size_t c = 0; c < 3; ++c) {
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
    Matrix toWindow = parentToWindow * transformationMatrix();
    // Unturned, it stands on a whole pixel: its stretched cells then keep their size in whole
    // pixels wherever it moves, and the frames made of them serve again (a plate sliding up
    // would otherwise ask for new ones as it crosses pixels).
    if (toWindow.b == 0 && toWindow.c == 0) {
        toWindow.tx = std::round(toWindow.tx);
        toWindow.ty = std::round(toWindow.ty);
    }
    const auto xs = spans(width_, margins_.left, margins_.right);
    const auto ys = spans(height_, margins_.top, margins_.bottom);
    const double a = parentAlpha * alpha();
    double y = 0;
    for (std::size_t r = 0; r < 3; ++r) {
        double x = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const Texture& cell = cells_[r * 3 + c];
            if (!cell || !(xs[c] > 0) || !(ys[r] > 0)) {
                x += xs[c];
                continue;
            }
            const bool alongX = repeatsMiddle_ && c == 1;
            const bool alongY = repeatsMiddle_ && r == 1;
            const double sx = alongX ? 1 : xs[c] / cell.width();
            const double sy = alongY ? 1 : ys[r] / cell.height();
            const double stepX = alongX ? cell.width() : xs[c];
            const double stepY = alongY ? cell.height() : ys[r];
            // Tiles of the cell, the last ones cut to what is left.
            for (double dy = 0; ys[r] - dy > 1e-6; dy += stepY)
                for (double dx = 0; xs[c] - dx > 1e-6; dx += stepX) {
                    const double w = std::min(stepX, xs[c] - dx) / sx;
                    const double h = std::min(stepY, ys[r] - dy) / sy;
                    const bool cut = w < cell.width() - 1e-6 || h < cell.height() - 1e-6;
                    renderer.drawTexture(cut ? cell.sub({0, 0, w, h}) : cell,
                                         toWindow * Matrix::translation(x + dx, y + dy) * Matrix::scaling(sx, sy), a);
                }
            x += xs[c];
        }
        y += ys[r];
    }
}

void SlicedImage::fingerprint(Fingerprint& f) const {
    DisplayObject::fingerprint(f);
    f.add(static_cast<const void*>(texture_.source()));
    const Rect& r = texture_.pixelRegion();
    for (const double v :
         {r.x, r.y, r.width, r.height, margins_.left, margins_.top, margins_.right, margins_.bottom, width_, height_})
        f.add(v);
}

}  // namespace engine
