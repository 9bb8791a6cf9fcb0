/*
 * Shows unwrapped text and takes its size from the field that holds it, shrinking the font if the
 * text is wider than a set limit.
 */
#include "engine/ui/Label.hpp"

namespace engine::ui {

Label::Label(std::string text) : text_(std::move(text)) {
    field_.setAutoSize(AutoSize::Both);
    field_.setWordWrap(false);
    field_.setTouchable(false);
    addChild(field_);
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    invalidate();
}

void Label::setTextFormat(std::optional<TextFormat> format) {
    format_ = std::move(format);
    invalidate();
}

void Label::setHAlign(HAlign align) {
    field_.setHAlign(align);
    invalidate();
}

void Label::setMaxWidth(double width) {
    if (width == maxWidth_) return;
    maxWidth_ = width;
    invalidate();
}

void Label::draw() {
    field_.setFormat(format_.value_or(TextFormat{}));
    field_.setText(text_);
    Rect box = field_.boundsIn(this);
    // Width grows roughly with font size: text 300 wide at size 24 under a limit of 200 goes to
    // size 16, then is measured again. A limit of zero or less turns this off.
    if (maxWidth_ > 0 && box.width > maxWidth_) {
        field_.setFontSize(field_.fontSize() * maxWidth_ / box.width);
        box = field_.boundsIn(this);
    }
    setActualSize(box.width, box.height);
}

}  // namespace engine::ui
