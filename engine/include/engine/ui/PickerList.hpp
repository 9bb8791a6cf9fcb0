#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Signal.hpp"
#include "engine/display/TextField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Control.hpp"

namespace engine::ui {

// One entry of a picker: the text shown and the value it stands for.
struct ListItem {
    std::string label;
    std::string value;
};

// A button showing the selected item; a tap on it opens a pop-up list of every item over the
// whole stage, and a tap on an item selects it and closes the list (a tap beside it only closes).
// Giving items selects the first (none for an empty list); each change of the selection, by the
// player or by the program, sends onChange.
class PickerList : public Control {
public:
    static constexpr const char* kButtonStyle = "picker-list-button";
    static constexpr const char* kItemStyle = "picker-list-item";
    static constexpr const char* kPopUpStyle = "picker-list-pop-up";

    PickerList();
    ~PickerList() override;

    const std::vector<ListItem>& items() const { return items_; }
    void setItems(std::vector<ListItem> items);
    // -1 when nothing is selected.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    const ListItem* selectedItem() const;

    Button& button() { return button_; }
    // Set on the button and on every item of the pop-up, after the theme has styled them.
    void setButtonLabelFormat(std::optional<TextFormat> format);
    void setItemLabelFormat(std::optional<TextFormat> format);
    // The look of the pop-up's parts, given by the theme.
    std::function<std::unique_ptr<DisplayObject>()> popUpBackgroundFactory;
    std::function<std::unique_ptr<DisplayObject>()> selectedItemSkinFactory;
    std::function<std::unique_ptr<DisplayObject>()> itemSkinFactory;
    // The picker's icon, centred in its button's right padding.
    void setIcon(std::unique_ptr<DisplayObject> icon);

    bool isOpen() const { return popUp_ != nullptr; }
    void open();
    void close();
    // The pop-up's item buttons while it is open, for tests and themes.
    std::size_t popUpItemCount() const { return popUpItems_.size(); }
    Button* popUpItem(std::size_t index) const;

    Signal<> onChange;

protected:
    void draw() override;

private:
    std::vector<ListItem> items_;
    int selected_ = -1;
    Button button_;
    std::unique_ptr<DisplayObject> icon_;
    std::optional<TextFormat> buttonFormat_;
    std::optional<TextFormat> itemFormat_;
    std::unique_ptr<Container> popUp_;
    std::unique_ptr<Container> closedPopUp_;  // the list just closed, freed at the next opening
    std::vector<Button*> popUpItems_;
    ScopedConnection buttonRelease_;
    ScopedConnection leftStage_;
};

}  // namespace engine::ui
