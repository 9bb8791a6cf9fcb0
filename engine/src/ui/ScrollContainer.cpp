/*
 * Shows a piece of tall content through a window of fixed size and lets one finger drag it up and
 * down. The content sits in content_ and the bar is its sibling, so scrolling moves content_
 * alone. Dragging and draw() both go through setVerticalScrollPosition, which clamps the position,
 * moves the content and then places the bar. Drawing and hit testing are both held to the
 * container's actual size.
 */
#include "engine/ui/ScrollContainer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/Fingerprint.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/input/Touch.hpp"

namespace engine::ui {

ScrollContainer::ScrollContainer() {
    setHitsOwnBounds(true);
    Container::addChild(content_);
    bar_.setTouchable(false);
    bar_.setVisible(false);
    Container::addChild(bar_);
    touch_ = onTouch.connect([this](TouchEvent& e) { onTouched(e); });
}

ScrollContainer::~ScrollContainer() = default;

// Measured afresh on each call, in content_'s own coordinates, so the current scroll offset does
// not enter into it. Hidden children do not count, and no children at all give 0.
double ScrollContainer::contentHeight() const {
    double bottom = 0;
    for (std::size_t i = 0; i < content_.numChildren(); ++i) {
        const DisplayObject& c = content_.childAt(i);
        if (c.visible()) bottom = std::max(bottom, c.boundsIn(&content_).bottom());
    }
    return bottom;
}

double ScrollContainer::maxVerticalScrollPosition() const { return std::max(0.0, contentHeight() - actualHeight()); }

void ScrollContainer::setVerticalScrollPosition(double position) {
    position_ = std::clamp(position, 0.0, maxVerticalScrollPosition());
    // The content lands on a whole unit while position_ keeps its fraction: 10.6 puts it at y -11.
    content_.setY(-std::round(position_));
    placeBar();
}

void ScrollContainer::placeBar() {
    const double total = contentHeight();
    const double view = actualHeight();
    // A negative scrollBarColor turns the bar off, as does content that fits the view.
    bar_.setVisible(scrollBarColor >= 0 && total > view && view > 0);
    if (!bar_.visible()) return;
    bar_.setColor(static_cast<unsigned>(scrollBarColor));
    // The bar is to the view as the view is to the content: a view of 300 over 600 gives 150. Very
    // long content still leaves a bar of four times its width.
    const double length = std::max(scrollBarWidth * 4, view * view / total);
    const double max = maxVerticalScrollPosition();
    bar_.setSize(scrollBarWidth, length);
    // The bar travels over what its length leaves free: with a view of 300, a length of 150 and a
    // maximum of 300, position 100 puts it at y 50.
    bar_.setPosition(actualWidth() - scrollBarWidth - 2, max > 0 ? (view - length) * position_ / max : 0);
}

void ScrollContainer::draw() {
    setActualSize(0, 0);
    // The size or the content may have changed, so the old position is clamped again to the
    // present range.
    setVerticalScrollPosition(position_);
}

Rect ScrollContainer::boundsIn(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).transformRect({0, 0, actualWidth(), actualHeight()});
}

DisplayObject* ScrollContainer::hitTest(Point local) {
    // Checked before the children, since content scrolled out of the window must not take touches.
    if (!insideOwnBounds(local)) return nullptr;
    return Control::hitTest(local);
}

void ScrollContainer::render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const {
    if (!drawable()) return;
    const Rect outer = renderer.drawableArea();
    const Rect window = (parentToWindow * transformationMatrix()).transformRect({0, 0, actualWidth(), actualHeight()});
    const double left = std::max(outer.x, window.x);
    const double top = std::max(outer.y, window.y);
    const double right = std::min(outer.right(), window.right());
    const double bottom = std::min(outer.bottom(), window.bottom());
    if (right <= left || bottom <= top) return;
    // The overlap with what could be drawn on entry, so a nested container stays inside the outer
    // one: 0 to 200 outside and 150 to 300 here leave 150 to 200.
    const Rect clip{left, top, right - left, bottom - top};
    renderer.setClip(&clip);
    Control::render(renderer, parentToWindow, parentAlpha);
    renderer.setClip(&outer);
}

// Its size is its clip.
void ScrollContainer::fingerprint(Fingerprint& f) const {
    Control::fingerprint(f);
    f.add(actualWidth());
    f.add(actualHeight());
}

void ScrollContainer::onTouched(TouchEvent& event) {
    if (touchId_ == kNoTouch) {
        const Touch* touch = event.touchWithin(*this);
        if (!touch || touch->phase() != TouchPhase::Began) return;
        touchId_ = touch->id();
        // Measured in the container's space, not the content's, because the content moves under
        // the finger.
        startY_ = touch->location(*this).y;
        startPosition_ = position_;
        dragging_ = false;
        return;
    }
    const Touch* touch = nullptr;
    for (const Touch& t : event.touches())
        if (t.id() == touchId_) touch = &t;
    if (!touch) return;
    const double dy = touch->location(*this).y - startY_;
    if (touch->phase() == TouchPhase::Moved) {
        // Small movements are ignored until the threshold is passed; from then on the whole
        // distance counts, so the content catches up with the finger.
        if (!dragging_ && std::abs(dy) > minimumDragDistance) dragging_ = true;
        if (dragging_) setVerticalScrollPosition(startPosition_ - dy);
    } else if (touch->phase() == TouchPhase::Ended) {
        touchId_ = kNoTouch;
        dragging_ = false;
    }
}

}  // namespace engine::ui
