// Controls validate lazily: a control draws only when invalid, and its explicit size wins.
#include "engine/ui/Control.hpp"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace engine::ui;

class CountingControl : public Control {
public:
    int draws = 0;

protected:
    void draw() override {
        ++draws;
        setActualSize(40, 30);
    }
};

TEST(UiControl, DrawsOnlyWhenInvalidAndTheExplicitSizeWins) {
    CountingControl c;
    c.validate();
    c.validate();
    EXPECT_EQ(c.draws, 1);
    EXPECT_EQ(c.actualWidth(), 40);
    c.setSize(100, 50);
    c.validate();
    EXPECT_EQ(c.draws, 2);
    EXPECT_EQ(c.actualWidth(), 100);
    EXPECT_EQ(c.actualHeight(), 50);
    EXPECT_EQ(c.width(), 100);  // the bounds follow the control's size
}

}  // namespace
