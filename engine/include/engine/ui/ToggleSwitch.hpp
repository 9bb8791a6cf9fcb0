#pragma once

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

// An on/off switch: a track (one skin per state) with a thumb at the left when off and at the
// right when on, and the state's text on the free side of the track. A tap flips it. Every change
// of state, by a tap or by setSelected, sends onChange.
class ToggleSwitch : public Control {
public:
    ToggleSwitch();
    ~ToggleSwitch() override;

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    const std::string& onText() const { return onText_; }
    void setOnText(std::string text);
    const std::string& offText() const { return offText_; }
    void setOffText(std::string text);

    // The default format serves both texts unless the on or off format is set.
    const std::optional<TextFormat>& defaultLabelFormat() const { return defaultFormat_; }
    void setDefaultLabelFormat(std::optional<TextFormat> format);
    const std::optional<TextFormat>& onLabelFormat() const { return onFormat_; }
    void setOnLabelFormat(std::optional<TextFormat> format);
    const std::optional<TextFormat>& offLabelFormat() const { return offFormat_; }
    void setOffLabelFormat(std::optional<TextFormat> format);

    void setOnTrackSkin(std::unique_ptr<DisplayObject> skin);
    void setOffTrackSkin(std::unique_ptr<DisplayObject> skin);
    void setThumbSkin(std::unique_ptr<DisplayObject> skin);
    DisplayObject* thumbSkin() const { return thumb_.get(); }

    Signal<> onChange;

protected:
    void draw() override;

private:
    void onTouched(TouchEvent& event);
    void replace(std::unique_ptr<DisplayObject>& slot, std::unique_ptr<DisplayObject> skin);

    bool selected_ = false;
    std::string onText_ = "ON";
    std::string offText_ = "OFF";
    std::optional<TextFormat> defaultFormat_, onFormat_, offFormat_;
    std::unique_ptr<DisplayObject> onTrack_, offTrack_, thumb_;
    TextField text_;
    int touchId_ = kNoTouch;
    static constexpr int kNoTouch = -1000;
    ScopedConnection touch_;
};

}  // namespace engine::ui
