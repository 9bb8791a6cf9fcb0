/*
 * Draws a push button from a label and a skin for its state, and turns a touch into a release
 * signal. Setters for content store a value and call invalidate, and draw later works out size and
 * layout. A state change skips that and swaps the skin at once through showSkin. skinFor picks the
 * skin, from the two stored ones or from a function whose results are kept per state.
 */
#include "engine/ui/Button.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/SlicedImage.hpp"
#include "engine/input/Touch.hpp"

namespace engine::ui {

// Quads and sliced images take a real size. Other objects are scaled from their bounds in their
// own space, which leave out their own scale, so repeated calls do not add up: a picture 50 wide
// stretched to 200 gets scale 4 each time. A zero extent keeps its scale, which avoids a division
// by zero.
void stretchSkin(DisplayObject& skin, double width, double height) {
    if (auto* quad = dynamic_cast<Quad*>(&skin)) {
        quad->setSize(width, height);
        return;
    }
    if (auto* sliced = dynamic_cast<SlicedImage*>(&skin)) {
        sliced->setSize(width, height);
        return;
    }
    const Rect own = skin.boundsIn(&skin);
    if (own.width > 0) skin.setScaleX(width / own.width);
    if (own.height > 0) skin.setScaleY(height / own.height);
}

namespace {
Rect naturalSize(DisplayObject& skin) { return skin.boundsIn(&skin); }
}  // namespace

Button::Button(std::string label) : label_(std::move(label)) {
    setHitsOwnBounds(true);
    labelField_.setAutoSize(AutoSize::Both);
    labelField_.setWordWrap(false);
    labelField_.setTouchable(false);
    addChild(labelField_);
    touch_ = onTouch.connect([this](TouchEvent& e) { onTouched(e); });
}

Button::~Button() = default;

void Button::setLabel(std::string label) {
    label_ = std::move(label);
    invalidate();
}

void Button::setDefaultSkin(std::unique_ptr<DisplayObject> skin) {
    // Compared before the assignment below destroys the old skin, or shownSkin_ would point at a
    // dead object.
    if (shownSkin_ == defaultSkin_.get()) shownSkin_ = nullptr;
    defaultSkin_ = std::move(skin);
    defaultNatural_ = defaultSkin_ ? naturalSize(*defaultSkin_) : Rect{};
    invalidate();
}

void Button::setDownSkin(std::unique_ptr<DisplayObject> skin) {
    if (shownSkin_ == downSkin_.get()) shownSkin_ = nullptr;
    downSkin_ = std::move(skin);
    invalidate();
}

void Button::setStateToSkinFunction(SkinFunction function) {
    stateToSkin_ = std::move(function);
    for (auto& made : madeSkins_) {
        if (shownSkin_ == made.get()) shownSkin_ = nullptr;
        made.reset();
    }
    invalidate();
}

void Button::setDefaultLabelFormat(std::optional<TextFormat> format) {
    labelFormat_ = std::move(format);
    invalidate();
}

void Button::setDefaultSelectedLabelFormat(std::optional<TextFormat> format) {
    selectedLabelFormat_ = std::move(format);
    invalidate();
}

void Button::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    invalidate();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    setState(enabled ? State::Up : State::Disabled);
}

void Button::setState(State state) {
    if (state_ == state) return;
    state_ = state;
    showSkin();
}

// A set function takes over from both stored skins. Its results are built on first use, and a null
// result is asked for again on the next call. Without a function, Disabled shows the default skin.
DisplayObject* Button::skinFor(State state) {
    if (stateToSkin_) {
        auto& made = madeSkins_[static_cast<int>(state)];
        if (!made) {
            made = stateToSkin_(state);
            if (made) {
                made->setTouchable(false);
                if (state == State::Up) madeNatural_ = naturalSize(*made);
            }
        }
        return made.get();
    }
    if (state == State::Down && downSkin_) return downSkin_.get();
    return defaultSkin_.get();
}

void Button::showSkin() {
    DisplayObject* skin = skinFor(state_);
    if (skin == shownSkin_) return;
    if (shownSkin_ && shownSkin_->parent() == this) removeChild(*shownSkin_);
    shownSkin_ = skin;
    if (skin) {
        skin->setTouchable(false);
        addChildAt(*skin, 0);
        stretchSkin(*skin, actualWidth(), actualHeight());
    }
}

void Button::draw() {
    const std::optional<TextFormat>& format = selected_ && selectedLabelFormat_ ? selectedLabelFormat_ : labelFormat_;
    labelField_.setFormat(format.value_or(TextFormat{}));
    labelField_.setText(label_);
    labelField_.setVisible(!label_.empty());
    const Rect text = label_.empty() ? Rect{} : labelField_.boundsIn(this);

    // With text 100 by 20, paddings of 10 and a skin 150 by 30, this comes to 150 by 40 before the
    // minimums.
    double width = text.width + paddingLeft + paddingRight;
    double height = text.height + paddingTop + paddingBottom;
    // This call also builds the Up skin if needed, which fills madeNatural_ before it is read
    // below.
    if (skinFor(State::Up)) {
        // Measured before any stretching: a stretched quad reports its stretched size.
        const Rect natural = stateToSkin_ ? madeNatural_ : defaultNatural_;
        width = std::max(width, natural.width);
        height = std::max(height, natural.height);
    }
    setActualSize(std::max(width, minWidth), std::max(height, minHeight));

    if (shownSkin_ && shownSkin_->parent() == this) removeChild(*shownSkin_);
    // Clearing the pointer gets showSkin past its early return, so the skin goes back in at index
    // 0, under the label, at the new size.
    shownSkin_ = nullptr;
    showSkin();
    for (State s : {State::Up, State::Down, State::Disabled})
        if (DisplayObject* skin = skinFor(s)) stretchSkin(*skin, actualWidth(), actualHeight());
    // Centred between the paddings: a picker's label keeps clear of the icon on its right.
    labelField_.setPosition(std::round(paddingLeft + (actualWidth() - paddingLeft - paddingRight - text.width) / 2),
                            std::round((actualHeight() - text.height) / 2));
}

void Button::onTouched(TouchEvent& event) {
    const Touch* touch = nullptr;
    if (touchId_ == kNoTouch) {
        touch = event.touchWithin(*this);
        if (!touch || touch->phase() != TouchPhase::Began || !enabled_) return;
        touchId_ = touch->id();
        setState(State::Down);
        return;
    }
    // The tracked touch is looked up by id among all touches, since it may have left the button by
    // now. Other fingers are ignored until it ends.
    for (const Touch& t : event.touches())
        if (t.id() == touchId_) touch = &t;
    if (!touch) return;
    const bool inside = insideOwnBounds(touch->location(*this));
    if (touch->phase() == TouchPhase::Moved) {
        setState(inside ? State::Down : State::Up);
    } else if (touch->phase() == TouchPhase::Ended) {
        touchId_ = kNoTouch;
        setState(enabled_ ? State::Up : State::Disabled);
        // The last thing done here: a listener may hand the screen over.
        if (inside && touchable() && enabled_) onRelease.emit();
    }
}

}  // namespace engine::ui
