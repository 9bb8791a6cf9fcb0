#include "engine/display/Image.hpp"

#include <initializer_list>

#include "engine/display/Fingerprint.hpp"
#include "engine/display/Renderer.hpp"

namespace engine {

Image::Image(Texture texture) : texture_(std::move(texture)) { readjustSize(); }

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
    if (tw != width_ || th != height_) toWindow = toWindow * Matrix::scaling(width_ / tw, height_ / th);
    return toWindow;
}

void Image::prepare(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const {
    if (!texture_ || texture_.width() <= 0 || texture_.height() <= 0) return;
    renderer.prepareTexture(texture_, toWindowFor(texture_, parentToWindow), parentAlpha * alpha(), color_);
}

void Image::render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const {
    if (!drawable() || !texture_) return;
    if (texture_.width() <= 0 || texture_.height() <= 0) return;
    renderer.drawTexture(texture_, toWindowFor(texture_, parentToWindow), parentAlpha * alpha(), color_);
}

void Image::fingerprint(Fingerprint& f) const {
    DisplayObject::fingerprint(f);
    f.add(static_cast<const void*>(texture_.source()));
    const Rect& r = texture_.pixelRegion();
    const Point offset = texture_.regionOffset();
    for (const double v : {r.x, r.y, r.width, r.height, offset.x, offset.y, texture_.scale(), width_, height_})
        f.add(v);
    f.add(color_);
}

}  // namespace engine
