#pragma once

#include "engine/display/DisplayObject.hpp"

namespace engine {

// A plain coloured rectangle.
class Quad : public DisplayObject {
public:
    Quad(double width = 0, double height = 0, unsigned rgb = 0xFFFFFF);

    unsigned color() const { return color_; }
    void setColor(unsigned rgb) { color_ = rgb & 0xFFFFFF; }
    // Size in the quad's own units, before scaling (width()/setWidth work through the scale).
    double localWidth() const { return width_; }
    double localHeight() const { return height_; }
    void setSize(double width, double height);

    Rect boundsIn(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const override;
    void fingerprint(Fingerprint& f) const override;

private:
    double width_;
    double height_;
    unsigned color_;
};

}  // namespace engine
