#pragma once

#include "engine/DisplayObject.hpp"
#include "engine/Texture.hpp"

namespace engine {

// A rectangle showing a texture, stretched to the image's own size.
class Image : public DisplayObject {
public:
    Image() = default;
    // Takes the texture's size.
    explicit Image(Texture texture);

    const Texture& texture() const { return texture_; }
    // Keeps the image's size (call readjustSize to take the new texture's), except that an
    // image that has no size yet takes the texture's.
    void setTexture(Texture texture);
    // Gives the image the size of its texture again.
    void readjustSize();
    // Size in the image's own units, before scaling.
    double localWidth() const { return width_; }
    double localHeight() const { return height_; }

    // Multiplies the texture's colours (0xRRGGBB); white shows them unchanged.
    unsigned color() const { return color_; }
    void setColor(unsigned rgb) { color_ = rgb & 0xFFFFFF; }

    Rect boundsIn(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const override;
    void fingerprint(Fingerprint& f) const override;

private:
    Texture texture_;
    double width_ = 0;
    double height_ = 0;
    unsigned color_ = 0xFFFFFF;
};

}  // namespace engine
