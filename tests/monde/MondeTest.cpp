/*
 * Builds a world from a JSON description and checks which elements it shows and hides, and in what
 * order. The calls go in sequence: Monde::initialise builds, activeToi shows, desactiveToi hides.
 * A listener on the event bus turns each showing or hiding into one short text, so that a whole
 * drawing order is compared as a list.
 */
#include "monde/Monde.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objet/AvecLancePierre.hpp"

namespace {
using MondeTest = AvecLancePierre;

struct EcouteElements : EcouteurDEvenement {
    std::vector<std::string> recu;
    EcouteElements() {
        BusDEvenement::instance()->ajouteEcouteur(*this, Evenement::ELEMENT_ACTIVE);
        BusDEvenement::instance()->ajouteEcouteur(*this, Evenement::ELEMENT_DESACTIVE);
    }
    void evenementSurvenu(const Evenement& e, const Charge& c) override {
        // Every element travels as AvecApparence, decor included.
        AvecApparence* element = c.objet<AvecApparence>();
        // The name is read from an ApparenceEnMemoire; an element that is null or has another kind
        // of appearance is recorded as "?", so it still takes its place in the order.
        auto* a = element ? dynamic_cast<ApparenceEnMemoire*>(&element->apparence()) : nullptr;
        recu.push_back((&e == &Evenement::ELEMENT_ACTIVE ? "+ " : "- ") + (a ? a->nom() : std::string("?")));
    }
};
}  // namespace

TEST_F(MondeTest, BuildsActivatesAndDeactivatesInDrawingOrder) {
    DescriptionNiveau d(NIVEAU);
    d.avec(R"({"decor": "bus", "figurants": [{"nom": "figurant1", "groupe": "bus", "largeur": 10, "hauteur": 10}]})");
    // Must listen before the world is built, or the empty list checked after initialise would
    // prove nothing.
    EcouteElements ecoute;
    Monde::initialise(d);
    Monde& monde = *Monde::courant();
    EXPECT_TRUE(ecoute.recu.empty()) << "nothing shown while building";
    EXPECT_TRUE(monde.touchables().empty());
    // The decor covers the game.
    ApparenceEnMemoire& decor = *apparences->faites.at(0);
    EXPECT_EQ(decor.largeur(), 720);
    EXPECT_EQ(decor.hauteur(), 1280);
    monde.activeToi();
    const std::string e = "rectangle 7E5835";
    EXPECT_EQ(ecoute.recu, (std::vector<std::string>{"+ bus", "+ figurant1", "+ lancePierre", "+ " + e, "+ " + e,
                                                     "+ " + e, "+ " + e, "+ viseur"}));
    monde.lancePierre()->definisEtat(Etats::lancePierre.sorti());
    EXPECT_EQ(ecoute.recu.back(), "+ projectileBille") << "the projectile, over everything";
    ecoute.recu.clear();
    monde.desactiveToi();
    // This is not the showing order reversed: the decor goes first and the slingshot last, with
    // the projectile before the four rectangles.
    EXPECT_EQ(ecoute.recu, (std::vector<std::string>{"- bus", "- figurant1", "- viseur", "- projectileBille", "- " + e,
                                                     "- " + e, "- " + e, "- " + e, "- lancePierre"}));
}

TEST_F(MondeTest, ALevelWithoutDecorExtrasOrSlingshotHasNone) {
    Monde::initialise(DescriptionNiveau("{}"));
    EXPECT_EQ(Monde::courant()->lancePierre(), nullptr);
    Monde* ancien = Monde::courant();
    Monde::courant()->activeToi();
    Monde::courant()->desactiveToi();
    EXPECT_EQ(Monde::courant(), ancien) << "still the quit world";
}
