// Buttons: what counts as a release, and which skin shows while pressed.
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/display/Quad.hpp"
#include "ui/UiScene.hpp"

namespace {

using namespace engine;
using namespace engine::ui;
using enginetest::UiScene;

// A press counts as a release only when the finger lifts inside the button while it still
// takes touches; an invisible skin does not stop the button from taking them.
TEST(UiButton, ReleasesOnlyWhenTheFingerLiftsOnAButtonThatTakesTouches) {
    struct Cas {
        const char* nom;
        Point fin;
        bool intouchableAvantLaFin;
        bool skinInvisible;
        int liberations;
    };
    const Cas cas[] = {
        {"lifted inside", {150, 120}, false, false, 1},
        {"lifted outside", {400, 120}, false, false, 0},
        {"untouchable when lifted", {150, 120}, true, false, 0},
        {"alpha-0 skin", {150, 120}, false, true, 1},
    };
    for (const Cas& c : cas) {
        UiScene s;
        auto& b = s.stage.emplaceChild<Button>();
        auto skin = std::make_unique<Quad>(1, 1, 0xFFFFFF);
        if (c.skinInvisible) skin->setAlpha(0);
        b.setDefaultSkin(std::move(skin));
        b.setSize(200, 100);
        b.setPosition(100, 100);
        b.validate();
        int n = 0;
        (void)b.onRelease.connect([&] { ++n; });
        EXPECT_EQ(s.stage.hitTest({150, 120}), &b) << c.nom;
        s.touches.begin(0, {150, 120});
        EXPECT_EQ(b.state(), Button::State::Down) << c.nom;
        if (c.intouchableAvantLaFin) b.setTouchable(false);
        s.touches.move(0, c.fin);
        s.touches.end(0, c.fin);
        EXPECT_EQ(n, c.liberations) << c.nom;
        EXPECT_EQ(b.state(), Button::State::Up) << c.nom;
    }
}

TEST(UiButton, ShowsItsDownSkinWhilePressedAndTheDefaultOneWithoutIt) {
    for (bool avecSkinAppuye : {true, false}) {
        UiScene s;
        auto& b = s.stage.emplaceChild<Button>();
        b.setDefaultSkin(std::make_unique<Quad>(10, 10, 0x111111));
        if (avecSkinAppuye) b.setDownSkin(std::make_unique<Quad>(10, 10, 0x222222));
        b.validate();
        DisplayObject* repos = &b.childAt(0);
        s.touches.begin(0, {5, 5});
        EXPECT_EQ(&b.childAt(0), avecSkinAppuye ? b.downSkin() : b.defaultSkin());
        s.touches.end(0, {5, 5});
        EXPECT_EQ(&b.childAt(0), repos);
    }
}

}  // namespace
