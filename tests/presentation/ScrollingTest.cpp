// One drag in a scrolling list: when it counts as a drag, and what it leaves touchable.
#include <gtest/gtest.h>

#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touch.hpp"
#include "engine/ui/ScrollContainer.hpp"
#include "presentation/gpu/controle/Scrolling.hpp"

namespace {

engine::Touch toucher(engine::TouchPhase phase, double y) { return engine::Touch(0, phase, {50, y}, {}); }

// Beyond 5 % of the list's visible height (20 of 400 here), even once, the drag is significant
// and its items stop taking touches until it ends; then only those that took touches before
// take them again.
TEST(Scrolling, ADragBeyondFivePercentHoldsTheItemsUntilItEnds) {
    struct Cas {
        std::vector<double> mouvements;
        bool significatif;
    };
    const Cas cas[] = {{{110, 119, 81}, false}, {{130, 100}, true}, {{79}, true}};
    for (const Cas& c : cas) {
        engine::Stage scene(720, 1280);
        auto& liste = scene.emplaceChild<engine::ui::ScrollContainer>();
        liste.setY(200);
        liste.setSize(720, 400);
        liste.validate();
        auto& a = liste.content().emplaceChild<engine::Quad>(100, 100);
        auto& b = liste.content().emplaceChild<engine::Quad>(100, 100);
        b.setTouchable(false);  // held by someone else
        Scrolling glisse(liste, toucher(engine::TouchPhase::Began, 300));
        for (double y : c.mouvements) glisse.enCours(toucher(engine::TouchPhase::Moved, 200 + y));
        EXPECT_EQ(glisse.significatif(), c.significatif);
        EXPECT_EQ(a.touchable(), !c.significatif);
        glisse.termine();
        EXPECT_TRUE(a.touchable());
        EXPECT_FALSE(b.touchable());
    }
}

}  // namespace
