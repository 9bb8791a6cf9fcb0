// The toggle switch: a tap flips it, and every change of its state is announced.
#include "engine/ui/ToggleSwitch.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "ui/UiScene.hpp"

namespace {

using namespace engine;
using namespace engine::ui;
using enginetest::UiScene;

TEST(UiToggleSwitch, ATapFlipsItAndEveryChangeIsAnnounced) {
    UiScene s;
    auto& t = s.stage.emplaceChild<ToggleSwitch>();
    t.validate();
    std::vector<bool> vus;
    (void)t.onChange.connect([&] { vus.push_back(t.isSelected()); });
    s.tap({10, 10});
    t.setSelected(true);  // no change: nothing said
    t.setSelected(false);
    s.tap({500, 500});  // off the switch
    EXPECT_EQ(vus, (std::vector<bool>{true, false}));
}

}  // namespace
