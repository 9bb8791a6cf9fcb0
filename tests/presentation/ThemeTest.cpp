// The game's theme on the stage: it fills what a screen left unset and keeps the rest.
#include <gtest/gtest.h>

#include "affichage/gpu/assets/Polices.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "presentation/Menus.hpp"
#include "presentation/gpu/controle/FabriqueDeControle.hpp"
#include "presentation/gpu/controle/Ligne.hpp"
#include "presentation/gpu/controle/Marge.hpp"
#include "presentation/gpu/controle/PanelCliquable.hpp"

namespace {

using namespace menus;

std::unique_ptr<engine::Quad> transparent() {
    auto q = std::make_unique<engine::Quad>(1, 1, 0xFFFFFF);
    q->setAlpha(0);
    return q;
}

TEST(Theme, ScreensOwnSkinsAndFormatsWinOverTheStockLook) {
    JeuSansEcran jeu;
    jeu.demarre();
    engine::Stage& scene = jeu.affichage()->stage();
    EXPECT_EQ(scene.color(), 0x13171A);

    // Two transparent skins: it stays invisible, with no skin of the theme behind it.
    auto invisible = std::make_unique<engine::ui::Button>();
    invisible->setDefaultSkin(transparent());
    invisible->setDownSkin(transparent());
    invisible->setSize(100, 100);
    auto& b1 = scene.adoptChild(std::move(invisible));
    EXPECT_FALSE(b1.stateToSkinFunction());

    // A default skin only: shown when pressed too.
    auto seul = std::make_unique<engine::ui::Button>();
    seul->setDefaultSkin(std::make_unique<engine::Quad>(1, 1, 0x123456));
    seul->setPosition(200, 0);
    auto& b2 = scene.adoptChild(std::move(seul));
    b2.setSize(100, 100);
    b2.validate();
    jeu.fais("down 250 50");
    EXPECT_EQ(&b2.childAt(0), b2.defaultSkin());
    jeu.fais("up 250 50");

    // A text button of the game: the theme's skins, the game's font and colour even pressed.
    auto& texte = scene.adoptChild(FabriqueDeControle::creeBouton("Jouer"));
    texte.setPosition(0, 400);
    texte.validate();
    EXPECT_TRUE(texte.stateToSkinFunction());
    jeu.fais("down 100 450").fais("wait 0.02");
    EXPECT_EQ(texte.state(), engine::ui::Button::State::Down);
    EXPECT_EQ(texte.labelField().font(), FabriqueDeControle::formatStandard().font.get());
    EXPECT_EQ(texte.labelField().color(), 0xFFFFFFu);
    jeu.fais("up 100 450");

    // A label without a format takes the theme's; one with a format keeps it.
    auto& vierge = scene.emplaceChild<engine::ui::Label>("a");
    EXPECT_TRUE(vierge.textFormat().has_value());
    auto& gris = scene.adoptChild(FabriqueDeControle::creeLibelle("b", 20, 0x333333));
    EXPECT_EQ(gris.textFormat()->color, 0x333333u);
    EXPECT_EQ(gris.textFormat()->size, 20);
    // Dark text goes without the font's dark outline; light text keeps it.
    EXPECT_EQ(gris.textFormat()->font, Polices::sansContourPourTaille(20));
    EXPECT_NE(gris.textFormat()->font, FabriqueDeControle::formatStandard(20).font);
    EXPECT_EQ(FabriqueDeControle::formatStandard(20, 0xEAC911).font, Polices::pourTaille(20));

    // The switch's texts keep the game's format in both states.
    auto& interrupteur = scene.adoptChild(FabriqueDeControle::creeInterrupteur());
    EXPECT_EQ(interrupteur.onLabelFormat()->font, FabriqueDeControle::formatStandard().font);
    EXPECT_EQ(interrupteur.offLabelFormat()->font, FabriqueDeControle::formatStandard().font);
    EXPECT_NE(interrupteur.thumbSkin(), nullptr);

    // The clickable panel looks like a button; rows and spaces get nothing.
    auto& panneau = scene.emplaceChild<PanelCliquable>();
    EXPECT_TRUE(panneau.stateToSkinFunction());
    std::vector<std::unique_ptr<engine::ui::Control>> parts;
    parts.push_back(std::make_unique<Marge>(1, 1));
    auto& ligne = scene.adoptChild(std::make_unique<Ligne>(std::move(parts)));
    EXPECT_TRUE(ligne.isThemed());
}

}  // namespace
