/*
 * Puts an on/off switch together from a track, a thumb and a text, and flips it when a touch that
 * began on it ends inside its bounds. The setters only store a value and invalidate, leaving
 * draw() to build the picture from the current state. The skins are owned by their slots and are
 * children only while shown. Touches and callers both change the state through setSelected, where
 * onChange is emitted.
 */
#include "engine/ui/ToggleSwitch.hpp"

#include <cmath>

#include "engine/display/Quad.hpp"
#include "engine/input/Touch.hpp"

namespace engine::ui {

namespace {
constexpr double kDefaultWidth = 160;
constexpr double kDefaultHeight = 64;

// The size in the object's own space, so a scale set by an earlier draw() does not count. Null
// gives an empty rectangle.
Rect natural(DisplayObject* o) { return o ? o->boundsIn(o) : Rect{}; }
}  // namespace

ToggleSwitch::ToggleSwitch() {
    setHitsOwnBounds(true);
    text_.setAutoSize(AutoSize::Both);
    text_.setWordWrap(false);
    text_.setTouchable(false);
    addChild(text_);
    touch_ = onTouch.connect([this](TouchEvent& e) { onTouched(e); });
}

ToggleSwitch::~ToggleSwitch() = default;

void ToggleSwitch::setSelected(bool selected) {
    // Setting the state it already has emits nothing. On a real change selected_ is stored first,
    // so listeners read the new state.
    if (selected_ == selected) return;
    selected_ = selected;
    invalidate();
    onChange.emit();
}

void ToggleSwitch::setOnText(std::string text) {
    onText_ = std::move(text);
    invalidate();
}
void ToggleSwitch::setOffText(std::string text) {
    offText_ = std::move(text);
    invalidate();
}
void ToggleSwitch::setDefaultLabelFormat(std::optional<TextFormat> f) {
    defaultFormat_ = std::move(f);
    invalidate();
}
void ToggleSwitch::setOnLabelFormat(std::optional<TextFormat> f) {
    onFormat_ = std::move(f);
    invalidate();
}
void ToggleSwitch::setOffLabelFormat(std::optional<TextFormat> f) {
    offFormat_ = std::move(f);
    invalidate();
}

void ToggleSwitch::replace(std::unique_ptr<DisplayObject>& slot, std::unique_ptr<DisplayObject> skin) {
    slot = std::move(skin);
    // Skins take no touches themselves. Null is allowed and empties the slot.
    if (slot) slot->setTouchable(false);
    invalidate();
}

void ToggleSwitch::setOnTrackSkin(std::unique_ptr<DisplayObject> skin) { replace(onTrack_, std::move(skin)); }
void ToggleSwitch::setOffTrackSkin(std::unique_ptr<DisplayObject> skin) { replace(offTrack_, std::move(skin)); }
void ToggleSwitch::setThumbSkin(std::unique_ptr<DisplayObject> skin) { replace(thumb_, std::move(skin)); }

void ToggleSwitch::draw() {
    // A missing track borrows the one of the other state; with neither, the size falls back to 160
    // by 64.
    DisplayObject* track =
        selected_ ? (onTrack_ ? onTrack_.get() : offTrack_.get()) : (offTrack_ ? offTrack_.get() : onTrack_.get());
    const Rect size = natural(track);
    setActualSize(size.width > 0 ? size.width : kDefaultWidth, size.height > 0 ? size.height : kDefaultHeight);

    // Takes down what the last draw put up, since the other track may be due now. A skin that was
    // not shown has another parent or none, hence the check.
    for (DisplayObject* skin : {onTrack_.get(), offTrack_.get(), thumb_.get()})
        if (skin && skin->parent() == this) removeChild(*skin);
    if (track) {
        addChildAt(*track, 0);
        const Rect own = natural(track);
        // The ratio is 1 at the track's own size; an actual width of 240 over a track of 160 gives
        // 1.5.
        if (own.width > 0) track->setScaleX(actualWidth() / own.width);
        if (own.height > 0) track->setScaleY(actualHeight() / own.height);
    }
    const Rect thumb = natural(thumb_.get());
    // The gap above the thumb also serves as the gap at its side: height 64 and a thumb of 56 give
    // 4, so at width 160 the thumb stands at x 4, or at 100 when selected.
    const double inset = (actualHeight() - thumb.height) / 2;
    if (thumb_) {
        addChild(*thumb_);
        thumb_->setPosition(selected_ ? actualWidth() - thumb.width - inset : inset, inset);
    }

    const std::optional<TextFormat>& own = selected_ ? onFormat_ : offFormat_;
    text_.setFormat(own ? *own : defaultFormat_.value_or(TextFormat{}));
    text_.setText(selected_ ? onText_ : offText_);
    // Measured after the format and text are set, because the field sizes itself to them.
    const Rect t = text_.boundsIn(this);
    // The text stands in the half of the track that the thumb leaves free.
    const double free = actualWidth() - thumb.width - inset;
    // With the same numbers 100 units are free, starting at 0 when selected and at 60 when not.
    const double left = selected_ ? 0 : thumb.width + inset;
    text_.setPosition(std::round(left + (free - t.width) / 2), std::round((actualHeight() - t.height) / 2));
    setChildIndex(text_, numChildren() - 1);
}

void ToggleSwitch::onTouched(TouchEvent& event) {
    if (touchId_ == kNoTouch) {
        const Touch* touch = event.touchWithin(*this);
        if (touch && touch->phase() == TouchPhase::Began) touchId_ = touch->id();
        return;
    }
    for (const Touch& t : event.touches()) {
        if (t.id() != touchId_ || t.phase() != TouchPhase::Ended) continue;
        // Released wherever the finger lifts, or no later touch could begin. touchable() is asked
        // again because it may have changed while the finger was down.
        touchId_ = kNoTouch;
        if (insideOwnBounds(t.location(*this)) && touchable()) setSelected(!selected_);
        return;
    }
}

}  // namespace engine::ui
