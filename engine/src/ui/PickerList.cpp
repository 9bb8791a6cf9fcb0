#include "engine/ui/PickerList.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touch.hpp"

namespace engine::ui {

namespace {
// Takes every touch on the stage around the list, so that a tap beside the list closes it.
class Backdrop : public Control {
public:
    Backdrop() { setHitsOwnBounds(true); }
};
}  // namespace

PickerList::PickerList() {
    button_.styleNames().push_back(kButtonStyle);
    addChild(button_);
    buttonRelease_ = button_.onRelease.connect([this] { open(); });
    // A screen going away takes its open list with it.
    leftStage_ = onRemovedFromStage.connect([this] { close(); });
}

PickerList::~PickerList() = default;

void PickerList::setItems(std::vector<ListItem> items) {
    items_ = std::move(items);
    selected_ = -2;  // forces the change below, as any new list counts as a new selection
    setSelectedIndex(items_.empty() ? -1 : 0);
}

void PickerList::setSelectedIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    if (index == selected_) return;
    selected_ = index;
    invalidate();
    onChange.emit();
}

const ListItem* PickerList::selectedItem() const {
    return selected_ >= 0 ? &items_[static_cast<std::size_t>(selected_)] : nullptr;
}

void PickerList::setButtonLabelFormat(std::optional<TextFormat> format) {
    buttonFormat_ = std::move(format);
    button_.setDefaultLabelFormat(buttonFormat_);
    invalidate();
}

void PickerList::setItemLabelFormat(std::optional<TextFormat> format) {
    itemFormat_ = std::move(format);
    for (Button* item : popUpItems_) item->setDefaultLabelFormat(itemFormat_);
}

void PickerList::setIcon(std::unique_ptr<DisplayObject> icon) {
    icon_ = std::move(icon);
    if (icon_) {
        icon_->setTouchable(false);
        addChild(*icon_);
    }
    invalidate();
}

Button* PickerList::popUpItem(std::size_t index) const {
    return index < popUpItems_.size() ? popUpItems_[index] : nullptr;
}

void PickerList::draw() {
    const ListItem* item = selectedItem();
    button_.setLabel(item ? item->label : std::string());
    if (buttonFormat_) button_.setDefaultLabelFormat(buttonFormat_);
    // The button is as wide as the widest item, so that it does not jump as the choice changes.
    double widest = 0;
    if (buttonFormat_ && buttonFormat_->font) {
        TextField probe(0, 0, {}, *buttonFormat_);
        probe.setAutoSize(AutoSize::Both);
        for (const ListItem& i : items_) {
            probe.setText(i.label);
            widest = std::max(widest, probe.boundsIn(&probe).width);
        }
    }
    // The icon stands in the button's right padding, which the theme makes wide enough for it.
    button_.minWidth = std::max(button_.minWidth, widest + button_.paddingLeft + button_.paddingRight);
    if (hasExplicitWidth()) button_.setWidth(explicitWidth());
    button_.validate();
    setActualSize(button_.actualWidth(), button_.actualHeight());
    if (icon_) {
        const Rect r = icon_->boundsIn(icon_.get());
        icon_->setPosition(std::round(actualWidth() - (button_.paddingRight + r.width) / 2),
                           std::round((actualHeight() - r.height) / 2));
        setChildIndex(*icon_, numChildren() - 1);
    }
}

void PickerList::open() {
    Stage* s = stage();
    if (!s || popUp_) return;
    closedPopUp_.reset();
    auto popUp = std::make_unique<Container>();
    auto& backdrop = popUp->emplaceChild<Backdrop>();
    backdrop.setSize(s->stageWidth(), s->stageHeight());
    // The screen behind dims, so that the list reads as the one thing to answer.
    auto& dim = backdrop.emplaceChild<Quad>(s->stageWidth(), s->stageHeight(), 0x000000);
    dim.setAlpha(0.5);
    dim.setTouchable(false);
    backdrop.validate();
    // The backdrop and the items go with the pop-up, and their connections with them.
    (void)backdrop.onTouch.connect([this, &backdrop](TouchEvent& e) {
        const Touch* t = e.touchWithin(backdrop);
        if (t && t->target() == &backdrop && t->phase() == TouchPhase::Ended) close();
    });

    auto list = std::make_unique<Control>();
    list->styleNames().push_back(kPopUpStyle);
    Control& panel = *list;
    popUp->adoptChild(std::move(list));
    popUpItems_.clear();
    const double itemWidth = std::round(s->stageWidth() * 0.6);
    const double itemHeight = std::max(80.0, actualHeight());
    const double padding = 18;
    const double gap = 8;
    if (popUpBackgroundFactory)
        if (auto background = popUpBackgroundFactory()) {
            background->setTouchable(false);
            panel.adoptChild(std::move(background));
        }
    double y = padding;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto item = std::make_unique<Button>(items_[i].label);
        item->styleNames().push_back(kItemStyle);
        const bool chosen = static_cast<int>(i) == selected_;
        if (chosen && selectedItemSkinFactory)
            item->setDefaultSkin(selectedItemSkinFactory());
        else if (itemSkinFactory)
            item->setDefaultSkin(itemSkinFactory());
        item->setSize(itemWidth, itemHeight);
        item->setPosition(padding, y);
        y += itemHeight + (i + 1 < items_.size() ? gap : 0);
        const int index = static_cast<int>(i);
        (void)item->onRelease.connect([this, index] {
            close();
            setSelectedIndex(index);
        });
        popUpItems_.push_back(item.get());
        panel.adoptChild(std::move(item));
    }
    panel.setSize(itemWidth + 2 * padding, y + padding);
    if (panel.numChildren() > items_.size()) {
        stretchSkin(panel.childAt(0), itemWidth + 2 * padding, y + padding);
    }
    panel.setPosition(std::round((s->stageWidth() - itemWidth - 2 * padding) / 2),
                      std::round((s->stageHeight() - y - padding) / 2));
    popUp_ = std::move(popUp);
    // The theme styles the items as they arrive on the stage; the picker's own format comes after.
    s->addChild(*popUp_);
    for (Button* item : popUpItems_)
        if (itemFormat_) item->setDefaultLabelFormat(itemFormat_);
    Control::validateTree(*popUp_);
}

void PickerList::close() {
    if (!popUp_) return;
    // Closed from one of its own items' release: it leaves the stage now and dies later.
    popUp_->removeFromParent();
    popUpItems_.clear();
    closedPopUp_ = std::move(popUp_);
}

}  // namespace engine::ui
