#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/Signal.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/Texture.hpp"

namespace engine {
class Stage;
class DisplayObject;
}  // namespace engine

namespace engine::ui {

class Control;
class Button;
class Label;
class ToggleSwitch;
class PickerList;
class ScrollContainer;

// The pictures and font the stock look is drawn with. Any texture left empty is drawn as a
// plain rectangle of the matching colour instead.
struct ThemeLook {
    TextFormat font;
    Texture buttonUp, buttonDown, buttonDisabled;
    Texture switchTrackOn, switchTrackOff, switchThumb;
    Texture pickerIcon;
    // The picker's own button, shorter than a menu button; the button's look when not given.
    Texture pickerButtonUp, pickerButtonDown;
    Texture popUpBackground, listItem, listItemSelected;
    // The margins that keep their size when the pop-up's pictures stretch (0: they stretch whole).
    double popUpSlice = 0, listItemSlice = 0;
    unsigned buttonColor = 0x3A4750, buttonDownColor = 0x2B353C, textColor = 0xF2F2F2;
    long scrollBarColor = 0x9AA5AD;
};

// The stock look of the kit's controls on one stage. From its creation it looks at every
// control that reaches the stage: the control, and each of its descendants as they arrive, gets
// the initializer registered for a style name it carries, otherwise the one registered for its
// exact type (a subtype gets nothing unless registered itself). Initializers run before the
// control's own set-up; the control's later settings win. Sizes are taken at scale 1 when the
// density scaling is off. On creation it colours the stage, and the live runtime's own stage,
// which fills the screen around the display, in the stock stage colour.
class Theme {
public:
    Theme(Stage& root, bool scaleToDpi = true, ThemeLook look = {});
    virtual ~Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    // The theme of the stage, or null.
    static Theme* forStage(const Stage* stage);

    // Called by the control itself when it reaches the stage.
    void apply(Control& control);

    const ThemeLook& look() const { return look_; }
    double scale() const { return scale_; }

    // Skins of the stock look, new at each call.
    std::unique_ptr<DisplayObject> skin(const Texture& texture, unsigned fallbackColor, double slice = 0) const;

protected:
    // Registers every initializer; runs once, before the first control is styled.
    virtual void initialize();
    virtual void buttonInitializer(Button& button);
    virtual void labelInitializer(Label& label);
    virtual void toggleSwitchInitializer(ToggleSwitch& toggle);
    virtual void pickerListInitializer(PickerList& picker);
    virtual void scrollContainerInitializer(ScrollContainer& container);
    virtual void pickerListButtonInitializer(Button& button);
    virtual void pickerListItemInitializer(Button& button);

    template <class T>
    void setInitializerForClass(std::function<void(T&)> initializer) {
        byType_[std::type_index(typeid(T))] = [initializer](Control& c) { initializer(static_cast<T&>(c)); };
    }
    template <class T>
    void setInitializerForStyleName(const std::string& name, std::function<void(T&)> initializer) {
        byName_[name] = [initializer](Control& c) {
            if (auto* t = dynamic_cast<T*>(&c)) initializer(*t);
        };
    }

    // The stock text format, at the theme's scale.
    TextFormat textFormat() const;

private:
    Stage& root_;
    ThemeLook look_;
    double scale_;
    bool initialized_ = false;
    std::map<std::type_index, std::function<void(Control&)>> byType_;
    std::map<std::string, std::function<void(Control&)>> byName_;
};

}  // namespace engine::ui
