/*
 * Dresses controls from a ThemeLook and a scale: skins, text formats, paddings and sizes. A shared
 * map ties each stage to its theme, which is how forStage finds one. apply() registers the
 * initializers at the first control, then looks by style name and after that by type, running at
 * most one of them for a control. The closures handed to controls point back to this theme, so it
 * must still exist whenever a control calls them.
 */
#include "engine/ui/Theme.hpp"

#include <vector>

#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/SlicedImage.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PickerList.hpp"
#include "engine/ui/ScrollContainer.hpp"
#include "engine/ui/ToggleSwitch.hpp"

namespace engine::ui {

namespace {
// A static inside a function is built at the first call, so the map is there for a theme made at
// any moment, even during static initialization.
std::map<const Stage*, Theme*>& themes() {
    static std::map<const Stage*, Theme*> t;
    return t;
}
// A phone of the kit's reference density; the desktop has no density to read.
constexpr double kDpiScale = 1.0;
constexpr long kStageColor = 0x13171A;
}  // namespace

Theme::Theme(Stage& root, bool scaleToDpi, ThemeLook look)
    : root_(root), look_(std::move(look)), scale_(scaleToDpi ? kDpiScale : 1.0) {
    // A second theme on the same stage takes over the entry of the first.
    themes()[&root_] = this;
    root_.setColor(kStageColor);
    // The screen around the display's viewport takes the same colour as the stage.
    if (Runtime* runtime = Runtime::instance()) runtime->nativeStage().setColor(kStageColor);
}

Theme::~Theme() {
    auto it = themes().find(&root_);
    // The entry is erased only if it is still this theme's own; a later theme on the same stage
    // keeps its place.
    if (it != themes().end() && it->second == this) themes().erase(it);
}

Theme* Theme::forStage(const Stage* stage) {
    if (!stage) return nullptr;
    auto it = themes().find(stage);
    return it == themes().end() ? nullptr : it->second;
}

void Theme::apply(Control& control) {
    if (!initialized_) {
        initialized_ = true;
        initialize();
    }
    // The first style name that has an initializer wins, and the one for the type is then skipped.
    // A style that builds on the plain look must call that initializer itself, as
    // pickerListButtonInitializer does.
    for (const std::string& name : control.styleNames()) {
        auto it = byName_.find(name);
        if (it != byName_.end()) {
            it->second(control);
            return;
        }
    }
    // The lookup uses the control's exact runtime type: a class derived from Button gets nothing
    // here unless it is registered itself.
    auto it = byType_.find(std::type_index(typeid(control)));
    if (it != byType_.end()) it->second(control);
}

void Theme::initialize() {
    setInitializerForClass<Button>([this](Button& b) { buttonInitializer(b); });
    setInitializerForClass<Label>([this](Label& l) { labelInitializer(l); });
    setInitializerForClass<ToggleSwitch>([this](ToggleSwitch& t) { toggleSwitchInitializer(t); });
    setInitializerForClass<PickerList>([this](PickerList& p) { pickerListInitializer(p); });
    setInitializerForClass<ScrollContainer>([this](ScrollContainer& s) { scrollContainerInitializer(s); });
    setInitializerForStyleName<Button>(PickerList::kButtonStyle, [this](Button& b) { pickerListButtonInitializer(b); });
    setInitializerForStyleName<Button>(PickerList::kItemStyle, [this](Button& b) { pickerListItemInitializer(b); });
}

TextFormat Theme::textFormat() const {
    // Works on a copy, so repeated calls do not scale the size twice. The text colour replaces
    // whatever colour the font carried.
    TextFormat f = look_.font;
    f.size *= scale_;
    f.color = look_.textColor;
    return f;
}

// Makes a new object for the caller at each call. A texture with a positive slice gets that margin
// on all four sides, a texture without one is a plain image, and no texture gives a 10 by 10 quad
// of the fallback colour.
std::unique_ptr<DisplayObject> Theme::skin(const Texture& texture, unsigned fallbackColor, double slice) const {
    if (texture && slice > 0)
        return std::make_unique<SlicedImage>(texture, SlicedImage::Margins{slice, slice, slice, slice});
    if (texture) return std::make_unique<Image>(texture);
    return std::make_unique<Quad>(10, 10, fallbackColor);
}

void Theme::buttonInitializer(Button& button) {
    const ThemeLook& l = look_;
    // The closure holds a reference to look_ itself, not to the local name l. A state without a
    // texture of its own borrows the up texture, and the colours come into play only when that is
    // missing too.
    button.setStateToSkinFunction([this, &l](Button::State state) {
        switch (state) {
            case Button::State::Down: return skin(l.buttonDown ? l.buttonDown : l.buttonUp, l.buttonDownColor);
            case Button::State::Disabled: return skin(l.buttonDisabled ? l.buttonDisabled : l.buttonUp, l.buttonColor);
            default: return skin(l.buttonUp, l.buttonColor);
        }
    });
    button.setDefaultLabelFormat(textFormat());
    button.setDefaultSelectedLabelFormat(textFormat());
    button.paddingTop = button.paddingBottom = 12 * scale_;
    button.paddingLeft = button.paddingRight = 24 * scale_;
    button.minWidth = 88 * scale_;
    button.minHeight = 60 * scale_;
}

void Theme::labelInitializer(Label& label) { label.setTextFormat(textFormat()); }

void Theme::toggleSwitchInitializer(ToggleSwitch& toggle) {
    toggle.setOnTrackSkin(skin(look_.switchTrackOn, 0x5BB85D));
    toggle.setOffTrackSkin(skin(look_.switchTrackOff, look_.buttonColor));
    auto thumb = skin(look_.switchThumb, 0xF2F2F2);
    // A quad from skin() starts at 10 by 10. The switch scales its track but not its thumb, so the
    // thumb needs its real size here.
    if (auto* q = dynamic_cast<Quad*>(thumb.get())) q->setSize(56, 56);
    toggle.setThumbSkin(std::move(thumb));
    toggle.setDefaultLabelFormat(textFormat());
    toggle.setOnLabelFormat(textFormat());
    toggle.setOffLabelFormat(textFormat());
}

void Theme::pickerListInitializer(PickerList& picker) {
    if (look_.pickerIcon) picker.setIcon(std::make_unique<Image>(look_.pickerIcon));
    // Factories instead of finished skins: each call makes a new object and reads look_ at that
    // moment.
    picker.popUpBackgroundFactory = [this] { return skin(look_.popUpBackground, 0x22292E, look_.popUpSlice); };
    picker.itemSkinFactory = [this] { return skin(look_.listItem, 0x2F393F, look_.listItemSlice); };
    picker.selectedItemSkinFactory = [this] { return skin(look_.listItemSelected, 0x4A5963, look_.listItemSlice); };
}

void Theme::pickerListButtonInitializer(Button& button) {
    // Run first, because what follows overrides part of it: the right padding and, if there is a
    // picker texture, the skins.
    buttonInitializer(button);
    // Room for the picker's icon, which stands in this padding.
    button.paddingRight = 80 * scale_;
    if (!look_.pickerButtonUp) return;
    const ThemeLook& l = look_;
    button.setStateToSkinFunction([this, &l](Button::State state) {
        // Without a pressed picture the up picture stays while the finger is down. Disabled has no
        // case of its own and looks like up.
        return skin(state == Button::State::Down && l.pickerButtonDown ? l.pickerButtonDown : l.pickerButtonUp,
                    state == Button::State::Down ? l.buttonDownColor : l.buttonColor);
    });
}

void Theme::pickerListItemInitializer(Button& button) {
    // The picker gives its items their skins; only the text and spacing are the theme's.
    button.setDefaultLabelFormat(textFormat());
    button.paddingLeft = button.paddingRight = 16 * scale_;
}

void Theme::scrollContainerInitializer(ScrollContainer& container) {
    // A negative colour in the look reaches placeBar() unchanged and hides the bar.
    container.scrollBarColor = look_.scrollBarColor;
    container.scrollBarWidth = 6 * scale_;
}

}  // namespace engine::ui
