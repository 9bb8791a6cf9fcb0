#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Signal.hpp"
#include "engine/display/TextField.hpp"
#include "engine/ui/Control.hpp"

namespace engine {
class TouchEvent;
}

namespace engine::ui {

// Fits a skin to a size: quads and sliced images by their own size, anything else by its scale.
void stretchSkin(DisplayObject& skin, double width, double height);

// A button with an optional text label over a skin per state. A touch that begins on it presses
// it; lifting the finger inside its own rectangle releases it (onRelease), lifting it outside, or
// while the button is untouchable or disabled, does not. Hit testing uses the button's own
// rectangle, so a button whose skins are invisible (alpha 0) still takes touches.
//
// Skins: the state-to-skin function, when set, makes the skin of each state; otherwise the down
// skin shows while pressed (the default skin when there is none) and the default skin otherwise.
class Button : public Control {
public:
    enum class State { Up, Down, Disabled };
    using SkinFunction = std::function<std::unique_ptr<DisplayObject>(State)>;

    explicit Button(std::string label = {});
    ~Button() override;

    const std::string& label() const { return label_; }
    void setLabel(std::string label);

    DisplayObject* defaultSkin() const { return defaultSkin_.get(); }
    void setDefaultSkin(std::unique_ptr<DisplayObject> skin);
    DisplayObject* downSkin() const { return downSkin_.get(); }
    void setDownSkin(std::unique_ptr<DisplayObject> skin);
    const SkinFunction& stateToSkinFunction() const { return stateToSkin_; }
    void setStateToSkinFunction(SkinFunction function);

    // The label's format at rest and pressed, and when selected (toggle-like parts).
    const std::optional<TextFormat>& defaultLabelFormat() const { return labelFormat_; }
    void setDefaultLabelFormat(std::optional<TextFormat> format);
    const std::optional<TextFormat>& defaultSelectedLabelFormat() const { return selectedLabelFormat_; }
    void setDefaultSelectedLabelFormat(std::optional<TextFormat> format);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    double minWidth = 0, minHeight = 0;
    void setPadding(double all) {
        paddingTop = paddingRight = paddingBottom = paddingLeft = all;
        invalidate();
    }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    State state() const { return state_; }

    const TextField& labelField() const { return labelField_; }

    // A touch that began on the button ended on it.
    Signal<> onRelease;

protected:
    void draw() override;
    void setState(State state);

private:
    void onTouched(TouchEvent& event);
    DisplayObject* skinFor(State state);
    void showSkin();

    std::string label_;
    std::unique_ptr<DisplayObject> defaultSkin_;
    std::unique_ptr<DisplayObject> downSkin_;
    SkinFunction stateToSkin_;
    std::unique_ptr<DisplayObject> madeSkins_[3];
    DisplayObject* shownSkin_ = nullptr;
    Rect defaultNatural_;
    Rect madeNatural_;
    std::optional<TextFormat> labelFormat_;
    std::optional<TextFormat> selectedLabelFormat_;
    TextField labelField_;
    State state_ = State::Up;
    bool enabled_ = true;
    bool selected_ = false;
    int touchId_ = kNoTouch;
    static constexpr int kNoTouch = -1000;
    ScopedConnection touch_;
};

}  // namespace engine::ui
