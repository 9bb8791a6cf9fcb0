// The theme: what it styles, by exact type, when a control reaches its stage.
#include "engine/ui/Theme.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "ui/UiScene.hpp"

namespace {

using namespace engine;
using namespace engine::ui;
using enginetest::UiScene;

class ButtonDerive : public Button {};

class ThemeDeTest : public Theme {
public:
    using Theme::Theme;
    static ThemeLook apparence() {
        ThemeLook l;
        l.font.size = 12;
        l.textColor = 0x123456;
        return l;
    }
};

// The theme styles what reaches its stage by exact type; what a screen set before stays.
TEST(UiTheme, StylesControlsByExactTypeWhenTheyReachTheStage) {
    UiScene s;
    ThemeDeTest theme(s.stage, false, ThemeDeTest::apparence());
    EXPECT_EQ(s.stage.color(), 0x13171A);

    auto& vierge = s.stage.emplaceChild<Label>("a");
    ASSERT_TRUE(vierge.textFormat());
    EXPECT_EQ(vierge.textFormat()->color, 0x123456u);

    auto conteneur = std::make_unique<Control>();
    auto& bouton = conteneur->emplaceChild<Button>();
    auto& derive = conteneur->emplaceChild<ButtonDerive>();
    s.stage.adoptChild(std::move(conteneur));
    EXPECT_TRUE(bouton.stateToSkinFunction());  // a descendant arriving with its parent
    EXPECT_FALSE(derive.stateToSkinFunction());
    EXPECT_TRUE(derive.isThemed());

    Label avant("b");
    avant.setTextFormat(TextFormat{nullptr, 30, 0xFF0000});
    Label& ajoute = static_cast<Label&>(s.stage.addChild(avant));
    EXPECT_EQ(ajoute.textFormat()->color, 0x123456u);  // the stock theme overrides; the game's keeps
    (void)ajoute;
}

}  // namespace
