/*
 * Draws a texture stretched to the image's own width and height. prepare(), render() and
 * hidesFirst() share toWindowFor(), so a picture is prepared, drawn and judged for coverage at the
 * same place. fingerprint() gathers the values that decide how the image looks.
 */
#include "engine/display/Image.hpp"

#include <initializer_list>

#include "engine/display/Fingerprint.hpp"
#include "engine/display/Renderer.hpp"

namespace engine {

Image::Image(Texture texture) : texture_(std::move(texture)) { readjustSize(); }

// An image that already has a size keeps it: at 100 x 50, a 200 x 200 texture is squeezed into 100
// x 50.
void Image::setTexture(Texture texture) {
    texture_ = std::move(texture);
    if (width_ == 0 && height_ == 0) readjustSize();
}

void Image::readjustSize() {
    width_ = texture_.width();
    height_ = texture_.height();
}

Rect Image::boundsIn(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).transformRect({0, 0, width_, height_});
}

Matrix Image::toWindowFor(const Texture& texture, const Matrix& parentToWindow) const {
    const double tw = texture.width();
    const double th = texture.height();
    Matrix toWindow = parentToWindow * transformationMatrix();
    // Divides by the texture's size, which callers check to be positive. A texture 64 wide in an
    // image 128 wide is scaled by 2.
    if (tw != width_ || th != height_) toWindow = toWindow * Matrix::scaling(width_ / tw, height_ / th);
    return toWindow;
}

// Unlike render(), this does not ask drawable(), so an image that is not drawable yet can be
// prepared.
void Image::prepare(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const {
    if (!texture_ || texture_.width() <= 0 || texture_.height() <= 0) return;
    renderer.prepareTexture(texture_, toWindowFor(texture_, parentToWindow), parentAlpha * alpha(), color_);
}

void Image::render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const {
    if (!drawable() || !texture_) return;
    if (texture_.width() <= 0 || texture_.height() <= 0) return;
    renderer.drawTexture(texture_, toWindowFor(texture_, parentToWindow), parentAlpha * alpha(), color_);
}

// True only when the picture surely covers the area with opaque pixels; any doubt, such as a tint
// or alpha below 1, answers false.
bool Image::hidesFirst(const Rect& area, const Matrix& parentToWindow) const {
    if (!drawable() || alpha() < 1 || color_ != 0xFFFFFF || !texture_) return false;
    const TextureSource* source = texture_.source();
    if (!source || !source->opaque() || !source->sdl()) return false;
    if (texture_.width() <= 0 || texture_.height() <= 0) return false;
    const Matrix m = toWindowFor(texture_, parentToWindow);
    // Turned, skewed or mirrored images are refused. The negated comparisons refuse NaN as well.
    if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0)) return false;
    const Rect& region = texture_.pixelRegion();
    const Point offset = texture_.regionOffset();
    // Measures the region really drawn, which may be smaller than the texture's nominal size: 100
    // pixels at scale 2 are 50 units.
    const Rect drawn =
        m.transformRect({offset.x, offset.y, region.width / texture_.scale(), region.height / texture_.scale()});
    // The renderer puts a copy's edges on the nearest whole pixels.
    constexpr double nearly = 1e-6;
    return drawn.x <= area.x + nearly && drawn.y <= area.y + nearly && drawn.right() >= area.right() - nearly &&
           drawn.bottom() >= area.bottom() - nearly;
}

void Image::fingerprint(Fingerprint& f) const {
    DisplayObject::fingerprint(f);
    // The source counts by address, not by its pixels.
    f.add(static_cast<const void*>(texture_.source()));
    const Rect& r = texture_.pixelRegion();
    const Point offset = texture_.regionOffset();
    for (const double v : {r.x, r.y, r.width, r.height, offset.x, offset.y, texture_.scale(), width_, height_})
        f.add(v);
    f.add(color_);
}

}  // namespace engine
