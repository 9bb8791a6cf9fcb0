#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Texture.hpp"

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
    // An opaque picture, at full alpha, untinted and unturned, over all of the area.
    bool hidesFirst(const Rect& area, const Matrix& parentToWindow) const override;
    // Has the renderer make ahead what it would draw the picture from there (Renderer::
    // prepareTexture); a clip, every one of its pictures.
    virtual void prepare(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const;

protected:
    // What maps the texture's units to window pixels when it is shown at the image's size.
    Matrix toWindowFor(const Texture& texture, const Matrix& parentToWindow) const;

private:
    Texture texture_;
    double width_ = 0;
    double height_ = 0;
    unsigned color_ = 0xFFFFFF;
};

}  // namespace engine
