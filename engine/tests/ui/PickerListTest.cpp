// The picker list: its items, its selection and its pop-up list.
#include "engine/ui/PickerList.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "ui/UiScene.hpp"

namespace {

using namespace engine;
using namespace engine::ui;
using enginetest::UiScene;

TEST(UiPickerList, ItemsSelectTheFirstAndThePopUpChoosesOrCloses) {
    UiScene s;
    auto& p = s.stage.emplaceChild<PickerList>();
    std::vector<int> vus;
    (void)p.onChange.connect([&] { vus.push_back(p.selectedIndex()); });
    p.button().minWidth = 200;
    p.button().minHeight = 60;
    p.setItems({{"English", "en_US"}, {"Français", "fr_FR"}, {"Español", "es_ES"}});
    p.setSelectedIndex(1);
    // Both changes are reported: setItems selects index 0 by itself, then the explicit call
    // selects 1.
    EXPECT_EQ(vus, (std::vector<int>{0, 1}));
    p.validate();

    // The picker was never moved from the stage's origin, so half its own size is also its centre
    // on the stage.
    s.tap({p.actualWidth() / 2, p.actualHeight() / 2});
    ASSERT_TRUE(p.isOpen());
    ASSERT_EQ(p.popUpItemCount(), 3u);
    // Converted to stage coordinates, which the tap uses, while the list is still open.
    const Rect troisieme = p.popUpItem(2)->boundsIn(&s.stage);
    s.tap({troisieme.x + 5, troisieme.y + 5});
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(p.selectedItem()->value, "es_ES");

    p.open();
    s.tap({1, 1270});  // beside the list
    EXPECT_FALSE(p.isOpen());
    // Closing without a choice keeps index 2; emptying the items then leaves nothing selected.
    EXPECT_EQ(p.selectedIndex(), 2);
    p.setItems({});
    EXPECT_EQ(p.selectedItem(), nullptr);
}

}  // namespace
