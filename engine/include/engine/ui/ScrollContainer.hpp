#pragma once

#include <memory>

#include "engine/display/Quad.hpp"
#include "engine/ui/Control.hpp"

namespace engine {
class TouchEvent;
}

namespace engine::ui {

// A window onto a taller content that a vertical drag scrolls (no horizontal scrolling). The
// content is clipped to the container's rectangle, in drawing and in hit testing: a point of the
// content that lies outside the window hits nothing. Drags are taken wherever they begin inside
// the window, on a child or between children; a drag starts scrolling once it has moved farther
// than minimumDragDistance. A thin bar shows the position while the content is taller.
class ScrollContainer : public Control {
public:
    ScrollContainer();
    ~ScrollContainer() override;

    Container& content() override { return content_; }
    const Container& content() const { return content_; }

    double verticalScrollPosition() const { return position_; }
    void setVerticalScrollPosition(double position);
    double maxVerticalScrollPosition() const;
    // The content's height, from its top to the bottom of its lowest child.
    double contentHeight() const;

    double minimumDragDistance = 8;
    // The scroll bar's colour and width (the theme's); a negative colour hides it.
    long scrollBarColor = 0x888888;
    double scrollBarWidth = 6;

    bool isDragging() const { return dragging_; }

    Rect boundsIn(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const override;
    void fingerprint(Fingerprint& f) const override;
    // Its children are clipped to its window.
    bool hidesFirst(const Rect&, const Matrix&) const override { return false; }

protected:
    void draw() override;

private:
    void onTouched(TouchEvent& event);
    void placeBar();

    Container content_;
    Quad bar_;
    double position_ = 0;
    int touchId_ = kNoTouch;
    static constexpr int kNoTouch = -1000;
    double startY_ = 0;
    double startPosition_ = 0;
    bool dragging_ = false;
    ScopedConnection touch_;
};

}  // namespace engine::ui
