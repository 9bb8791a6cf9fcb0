// The scroll container: hits clipped to its window, scrolling by drag within its limits.
#include "engine/ui/ScrollContainer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/display/Quad.hpp"
#include "ui/UiScene.hpp"

namespace {

using namespace engine;
using namespace engine::ui;
using enginetest::UiScene;

// The content is clipped to the window for hits too, and a drag scrolls within the limits.
TEST(UiScrollContainer, ClipsHitsToItsWindowAndScrollsByDrag) {
    UiScene s;
    auto& sc = s.stage.emplaceChild<ScrollContainer>();
    sc.setPosition(0, 300);
    sc.setSize(720, 400);
    std::vector<Quad*> lignes;
    for (int i = 0; i < 10; ++i) {
        auto& q = sc.content().emplaceChild<Quad>(600, 100, 0x999999);
        q.setY(i * 110);
        lignes.push_back(&q);
    }
    sc.validate();
    EXPECT_EQ(sc.maxVerticalScrollPosition(), 1090 - 400);

    struct Cas {
        Point point;
        DisplayObject* touche;
    };
    const Cas cas[] = {{{10, 310}, lignes[0]}, {{10, 650}, lignes[3]}, {{10, 760}, &s.stage}, {{650, 310}, &sc}};
    for (const Cas& c : cas) EXPECT_EQ(s.stage.hitTest(c.point), c.touche) << c.point.y;

    s.drag({100, 600}, {100, 400});
    EXPECT_EQ(sc.verticalScrollPosition(), 200);
    EXPECT_EQ(s.stage.hitTest({10, 320}), lignes[2]);
    s.drag({100, 400}, {100, 1200});
    EXPECT_EQ(sc.verticalScrollPosition(), 0);
    s.drag({100, 600}, {100, 596});  // a jitter scrolls nothing
    EXPECT_EQ(sc.verticalScrollPosition(), 0);
}

}  // namespace
