#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/TextField.hpp"
#include "engine/ui/Control.hpp"

namespace engine::ui {

// A line (or lines, at line feeds) of text in a bitmap font, sized to its text.
class Label : public Control {
public:
    explicit Label(std::string text = {});

    const std::string& text() const { return text_; }
    // Copied into the label's own text, whose room is kept: a text changed now and then (a
    // score, a clock) allocates nothing once it has been as long.
    void setText(std::string_view text);
    // Unset until the screen or the theme gives one.
    const std::optional<TextFormat>& textFormat() const { return format_; }
    void setTextFormat(std::optional<TextFormat> format);

    // How lines of different widths stand in the label's width (left by default).
    void setHAlign(HAlign align);
    // The widest the label may be: a wider text is drawn in a smaller size that fits (0, the
    // default: no limit).
    void setMaxWidth(double width);

    const TextField& field() const { return field_; }

protected:
    void draw() override;

private:
    std::string text_;
    std::optional<TextFormat> format_;
    TextField field_;
    double maxWidth_ = 0;
};

}  // namespace engine::ui
