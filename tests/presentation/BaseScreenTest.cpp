// The frame and layout of the screens, the own controls, the overlay base and the time format,
// on screens put on the real game's navigator.
#include <gtest/gtest.h>

#include "engine/display/Display.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/ui/ScrollContainer.hpp"
#include "presentation/Menus.hpp"
#include "presentation/gpu/Format.hpp"
#include "presentation/gpu/controle/AvecMarge.hpp"
#include "presentation/gpu/controle/Ligne.hpp"
#include "presentation/gpu/controle/Marge.hpp"
#include "presentation/gpu/screen/BaseScreen.hpp"
#include "presentation/gpu/screen/BaseScreenParDessusNiveau.hpp"
#include "presentation/gpu/screen/ContratDEcran.hpp"

namespace {

using namespace menus;

// A screen whose set-up the test writes.
class EcranDEssai : public BaseScreen {
public:
    // The function runs later, when the screen initialises, so whatever it captures by reference
    // must still exist then.
    explicit EcranDEssai(std::function<void(EcranDEssai&)> miseEnPlace) : miseEnPlace_(std::move(miseEnPlace)) {}
    using BaseScreen::ajouteBouton;
    using BaseScreen::ajouteControle;
    using BaseScreen::ajouteMarge;
    using BaseScreen::executeAuDessin;

protected:
    void doInitialize() override { miseEnPlace_(*this); }

private:
    std::function<void(EcranDEssai&)> miseEnPlace_;
};

class VoileDEssai : public BaseScreenParDessusNiveau {
public:
    using BaseScreenParDessusNiveau::voile;
};

// Registers a screen under a new id, shows it and lets a frame pass, so that callers get it
// already laid out. The navigator makes the screen through element.make; the caller only borrows
// the reference.
EcranDEssai& montre(JeuSansEcran& jeu, std::function<void(EcranDEssai&)> miseEnPlace) {
    // Counts across all the tests of the run, so no two calls share an id.
    static int numero = 0;
    const std::string id = "Essai" + std::to_string(++numero);
    engine::ui::ScreenItem element;
    // Captured by copy, because the navigator keeps this factory after montre has returned.
    element.make = [miseEnPlace] { return std::make_unique<EcranDEssai>(miseEnPlace); };
    navigateur().addScreen(id, element);
    auto& ecran = static_cast<EcranDEssai&>(*navigateur().showScreen(id));
    jeu.fais("wait 0.02");
    return ecran;
}

TEST(BaseScreen, TheColumnStacksItsControlsTenApartOnWholePositions) {
    struct Cas {
        std::vector<double> hauteurs;
        std::vector<double> positions;
    };
    // Each position is the previous one plus the height plus 10, rounded down at each step: 30.5 +
    // 10 gives 40, then 40 + 30.5 + 10 gives 80. Rounding only the exact sum would give 81.
    const Cas cas[] = {{{100, 50, 100}, {0, 110, 170}}, {{30.5, 30.5, 30.5}, {0, 40, 80}}};
    JeuSansEcran jeu;
    jeu.demarre();
    for (const Cas& c : cas) {
        std::vector<engine::DisplayObject*> controles;
        EcranDEssai& ecran = montre(jeu, [&](EcranDEssai& e) {
            // Marge takes its height first, then its width. At 200 wide on a 720 screen, each
            // control sits at (720 - 200) / 2 = 260.
            for (double h : c.hauteurs) controles.push_back(&e.ajouteControle(std::make_unique<Marge>(h, 200)));
        });
        EXPECT_EQ(ecran.conteneur().y(), 320);
        for (std::size_t i = 0; i < controles.size(); ++i) {
            EXPECT_EQ(controles[i]->y(), c.positions[i]) << i;
            EXPECT_EQ(controles[i]->x(), 260) << i;  // centred
            EXPECT_EQ(controles[i]->alpha(), 1) << i;
        }
    }
}

TEST(BaseScreen, TheFramesBackButtonTextButtonsAndRows) {
    JeuSansEcran jeu;
    jeu.demarre();
    engine::ui::Button* bouton = nullptr;
    Ligne* ligne = nullptr;
    EcranDEssai& ecran = montre(jeu, [&](EcranDEssai& e) {
        bouton = &e.ajouteBouton("Texte");
        std::vector<std::unique_ptr<engine::ui::Control>> parts;
        parts.push_back(std::make_unique<Marge>(40, 200));
        parts.push_back(std::make_unique<Marge>(60, 100));
        auto l = std::make_unique<Ligne>(std::move(parts));
        // The pointer is taken before the move, since the row then belongs to the screen.
        ligne = l.get();
        e.ajouteControle(std::move(l));
        e.ajouteControle(std::make_unique<AvecMarge>(std::make_unique<Marge>(10, 10), 1, 2, 3, 4));
    });
    EXPECT_DOUBLE_EQ(ecran.petiteMarge(), 21.6);
    EXPECT_DOUBLE_EQ(ecran.retour()->x(), 21.6);
    EXPECT_DOUBLE_EQ(ecran.retour()->y(), 21.6);
    EXPECT_EQ(bouton->actualWidth(), 480);
    // The second part starts at 210, ten after the first one's 200, and ends at 310; the row's
    // width counts ten more beyond it.
    EXPECT_EQ(ligne->actualWidth(), 320);
    EXPECT_EQ(ligne->controles()[1]->x(), 210);
    EXPECT_EQ(ligne->controles()[0]->y(), 10);  // centred on the row's height
    auto& avecMarge = static_cast<AvecMarge&>(*ecran.controles().back());
    // The margins go top, right, bottom, left: the width is 10 + 2 + 4 = 16 and the height 10 + 1
    // + 3 = 14.
    EXPECT_EQ(avecMarge.actualWidth(), 16);
    EXPECT_EQ(avecMarge.actualHeight(), 14);
    // The title is centred at a tenth of the height; background and title take no touches.
    ASSERT_NE(ecran.titre(), nullptr);
    EXPECT_DOUBLE_EQ(ecran.titre()->y(), 128);
    EXPECT_FALSE(ecran.titre()->touchable());
    EXPECT_FALSE(ecran.childAt(0).touchable());
}

// Registered before the first drawing: at every drawing; afterwards: at once, once.
TEST(BaseScreen, OperationsRegisteredBeforeTheFirstDrawingRunAtEveryDrawing) {
    JeuSansEcran jeu;
    jeu.demarre();
    int avant = 0;
    // Registered during the set-up, hence before the first drawing, which happens in the wait
    // inside montre.
    EcranDEssai& ecran = montre(jeu, [&](EcranDEssai& e) { e.executeAuDessin([&] { ++avant; }); });
    EXPECT_EQ(avant, 1);
    int apres = 0;
    ecran.executeAuDessin([&] { ++apres; });
    EXPECT_EQ(apres, 1);
    // A new size calls for a second drawing: avant goes to 2, while apres, which ran at once, is
    // not run again.
    ecran.setSize(700, 1280);
    jeu.fais("wait 0.02");
    EXPECT_EQ(avant, 2);
    EXPECT_EQ(apres, 1);
}

TEST(BaseScreen, OnPretComesOnceOnTheFirstFrame) {
    JeuSansEcran jeu;
    jeu.demarre();
    int prets = 0;
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<EcranDEssai>([](EcranDEssai&) {}); };
    element.event<>(ContratDEcran::onPret.nom, [&] { ++prets; });
    navigateur().addScreen("Pret", element);
    navigateur().showScreen("Pret");
    // Showing the screen does not send the event by itself; it comes with a later frame.
    EXPECT_EQ(prets, 0);
    // A longer wait than montre's, so that an event sent again at later frames would show in the
    // count.
    jeu.fais("wait 0.1");
    EXPECT_EQ(prets, 1);
}

// Over a level: a veil at 0.7 that takes every touch, or the menu background when "opaque".
TEST(BaseScreenParDessusNiveau, TheVeilOrTheOpaqueBackground) {
    struct Cas {
        nlohmann::json donnees;
        bool voile;
    };
    // Data without the "opaque" key are treated like false: the veil is shown.
    const Cas cas[] = {{nlohmann::json::object(), true}, {{{"opaque", false}}, true}, {{{"opaque", true}}, false}};
    JeuSansEcran jeu;
    jeu.demarre();
    int numero = 0;
    for (const Cas& c : cas) {
        engine::Signal<const nlohmann::json&> donnees;
        engine::ui::ScreenItem element;
        element.make = [] { return std::make_unique<VoileDEssai>(); };
        // The screen is given the address of the signal, not its data, so the signal has to exist
        // before the screen is shown.
        element.field<engine::Signal<const nlohmann::json&>*>(ContratDEcran::notificateurDonneesDefinies.nom, &donnees);
        const std::string id = "Voile" + std::to_string(++numero);
        navigateur().addScreen(id, element);
        auto& ecran = static_cast<VoileDEssai&>(*navigateur().showScreen(id));
        // Sent after showScreen, once the screen exists to receive it, and before the frame in
        // which the veil or the background is checked.
        donnees.emit(c.donnees);
        jeu.fais("wait 0.02");
        EXPECT_FALSE(ecran.retour()->visible());
        EXPECT_EQ(ecran.titre(), nullptr);
        EXPECT_EQ(ecran.voile() != nullptr, c.voile) << c.donnees.dump();
        if (c.voile) {
            EXPECT_DOUBLE_EQ(ecran.voile()->alpha(), 0.7);
            EXPECT_EQ(ecran.voile()->localWidth(), 720);
            // The hit test returns the veil itself, so a touch at this point stops there and goes
            // no deeper.
            EXPECT_EQ(jeu.affichage()->stage().hitTest({360, 900}), ecran.voile());
        } else {
            // Child 0 is the bottom of the display order, where the background picture lies.
            EXPECT_NE(dynamic_cast<engine::Image*>(&ecran.childAt(0)), nullptr);
        }
    }
}

TEST(Format, TimesAreWholeSecondsRoundedUp) {
    struct Cas {
        double secondes;
        const char* texte;
    };
    // A part of a second counts as a whole one (2.1 gives 3) while a whole number stays as it is.
    // Minutes are not split off: 59.01 gives "60".
    const Cas cas[] = {{0, "0"}, {2.1, "3"}, {3, "3"}, {59.01, "60"}, {23.2, "24"}};
    for (const Cas& c : cas) EXPECT_EQ(Format::temps(c.secondes), c.texte) << c.secondes;
}

}  // namespace
